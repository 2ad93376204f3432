// The `resources` service: `close` gives back a handle that fs `open` or
// `read_text_file_lines` gave out. GTK-free; the closing runs on the worker pool.
#pragma once

#include <memory>

#include "ipc.h"
#include "open_files.h"

namespace corvantis {

class ResourcesService : public Service {
 public:
  ResourcesService(std::shared_ptr<OpenFiles> files, HostRuntime& runtime);

 private:
  void close(IpcRequest request, Reply reply);

  std::shared_ptr<OpenFiles> files_;
  HostRuntime& runtime_;
};

}  // namespace corvantis
