// The `fs` service: file commands limited by the file-system scope. GTK-free; the work runs
// on the host's worker pool, never on the window's thread.
#pragma once

#include <cstdint>
#include <memory>

#include "ipc.h"
#include "open_files.h"
#include "scopes.h"

namespace corvantis {

class FsService : public Service {
 public:
  // `files` holds the handles `open` and `read_text_file_lines` give out; the `resources`
  // service closes them.
  FsService(std::shared_ptr<FsScope> scope, HostRuntime& runtime,
            std::shared_ptr<OpenFiles> files = std::make_shared<OpenFiles>());

  // Largest file `read_file` and `read_text_file` hand to the page.
  static constexpr std::uint64_t kMaxReadBytes = 64u << 20;
  // Open handles (files and line readers) a page may hold at once.
  static constexpr std::size_t kMaxResources = OpenFiles::kMax;

 private:
  using Step = void (FsService::*)(const IpcRequest&, const Reply&);
  Handler on_worker(std::string_view command, Step step);
  // The `path` argument checked against the scope, for a command without options; nullopt
  // once `reply` has been answered.
  std::optional<std::filesystem::path> path_of(const IpcRequest& request, std::string_view command,
                                               const Reply& reply) const;

  void exists(const IpcRequest& request, const Reply& reply);
  void mkdir(const IpcRequest& request, const Reply& reply);
  void open_handle(const IpcRequest& request, const Reply& reply);
  void read_dir(const IpcRequest& request, const Reply& reply);
  void read_file(const IpcRequest& request, const Reply& reply);
  void read_text_file(const IpcRequest& request, const Reply& reply);
  void read_lines(const IpcRequest& request, const Reply& reply);
  void next_line(const IpcRequest& request, const Reply& reply);
  void write_file(const IpcRequest& request, const Reply& reply);
  void write_to_handle(const IpcRequest& request, const Reply& reply);

  std::shared_ptr<FsScope> scope_;
  HostRuntime& runtime_;
  std::shared_ptr<OpenFiles> files_;
};

}  // namespace corvantis
