// The native services, registered in the order the page's scripts are placed: opener,
// dialog, fs, shell, process, then resources. They share one file-system scope (the dialogs
// extend it; fs and opener check it) and one table of open files (fs opens, resources closes).
#pragma once

#include <memory>

#include "desktop_backend.h"
#include "ipc.h"
#include "open_files.h"
#include "scopes.h"

namespace corvantis {

class NativeServices : public ServiceRegistry {
 public:
  // Throws std::invalid_argument without the per-user folders (runtime.paths).
  NativeServices(HostRuntime& runtime, DesktopBackend& desktop);

  const std::shared_ptr<FsScope>& scope() const { return scope_; }

 private:
  std::shared_ptr<FsScope> scope_;
  std::shared_ptr<OpenFiles> files_ = std::make_shared<OpenFiles>();
};

}  // namespace corvantis
