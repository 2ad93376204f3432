// The `opener`, `shell` and `process` services. Opening goes through the desktop backend
// (the default handler); nothing here runs a shell.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native_context.h"

namespace corvantis {

// The programs `with` may name, as the argv that precedes the address. nullopt for any
// other name: a page must not pick what runs.
std::optional<std::vector<std::string>> program_for(std::string_view with);

class OpenerService : public Service {
 public:
  explicit OpenerService(std::shared_ptr<NativeContext> context) : context_(std::move(context)) {}
  std::string_view name() const override { return "opener"; }
  std::string page_script() const override;
  void handle(const std::string& command, IpcRequest request, Reply reply) override;

 private:
  std::shared_ptr<NativeContext> context_;
};

class ShellService : public Service {
 public:
  explicit ShellService(std::shared_ptr<NativeContext> context) : context_(std::move(context)) {}
  std::string_view name() const override { return "shell"; }
  std::string page_script() const override;
  void handle(const std::string& command, IpcRequest request, Reply reply) override;

 private:
  std::shared_ptr<NativeContext> context_;
};

// Registered so the name exists; the grant allows none of its commands (exit, restart),
// so none reaches it.
class ProcessService : public Service {
 public:
  std::string_view name() const override { return "process"; }
  void handle(const std::string& command, IpcRequest request, Reply reply) override;
};

}  // namespace corvantis
