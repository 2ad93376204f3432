// The `opener`, `shell` and `process` services. Opening goes through the desktop backend
// (the default handler); nothing here runs a shell.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop_backend.h"
#include "ipc.h"
#include "scopes.h"

namespace corvantis {

// The programs `with` may name, as the argv that precedes the address. nullopt for any
// other name: a page must not pick what runs.
std::optional<std::vector<std::string>> program_for(std::string_view with);

class OpenerService : public Service {
 public:
  // `reveal_item_in_dir` shows only what the file commands may touch (`scope`).
  OpenerService(DesktopBackend& desktop, HostRuntime& runtime, std::shared_ptr<FsScope> scope);

 private:
  void open_url(IpcRequest request, Reply reply);
  void reveal_item_in_dir(IpcRequest request, Reply reply);

  DesktopBackend& desktop_;
  HostRuntime& runtime_;
  std::shared_ptr<FsScope> scope_;
};

class ShellService : public Service {
 public:
  explicit ShellService(DesktopBackend& desktop);

 private:
  void open(IpcRequest request, Reply reply);

  DesktopBackend& desktop_;
};

// Registered so the name exists; the grant allows none of its commands (exit, restart),
// so its table is empty.
class ProcessService : public Service {
 public:
  ProcessService() : Service("process", {}) {}
};

}  // namespace corvantis
