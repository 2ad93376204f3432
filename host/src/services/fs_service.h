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

  std::string_view name() const override { return "fs"; }
  void handle(const std::string& command, IpcRequest request, Reply reply) override;
  // Downloads the page starts land in the user's Downloads folder.
  void webview_ready(_WebKitWebView* view) override;

  // Largest file `read_file` and `read_text_file` hand to the page.
  static constexpr std::uint64_t kMaxReadBytes = 64u << 20;
  // Open handles (files and line readers) a page may hold at once.
  static constexpr std::size_t kMaxResources = OpenFiles::kMax;

 private:
  void run(const std::string& command, const IpcRequest& request, const Reply& reply);
  void write_file(const IpcRequest& request, const Reply& reply);
  void write_to_handle(const IpcRequest& request, const Reply& reply);
  void open_handle(const Json& args, const Reply& reply);
  void next_line(const Json& args, const Reply& reply);

  std::shared_ptr<FsScope> scope_;
  HostRuntime& runtime_;
  std::shared_ptr<OpenFiles> files_;
};

// Saves downloads started by `view` into the user's Downloads folder, never over an
// existing file; a failed download is reported on stderr.
void connect_downloads(_WebKitWebView* view);

}  // namespace corvantis
