#include "launch_services.h"

#include <sys/stat.h>

#include "ipc_args.h"
#include "page_scripts.h"
#include "worker_pool.h"

namespace corvantis {
namespace {

// Reads the optional `with` argument; false (and a rejection) when it names no known program.
bool read_program(const Json& args, std::string_view command, std::optional<std::vector<std::string>>* program,
                  const Reply& reply) {
  std::string with;
  ArgError error;
  if (!read_text(args, "with", command, &with, &error)) {
    reply.reject(error.text);
    return false;
  }
  if (args.find("with") == args.end() || args["with"].is_null()) return true;
  *program = program_for(with);
  if (!*program) {
    reply.reject(invalid_args_text("with", command,
                                   "unknown program `" + with + "`, expected one of `xdg-open`, `gio`, `firefox`, "
                                   "`chromium`, `google-chrome`"));
    return false;
  }
  return true;
}

DesktopBackend::LaunchDone answer(const Reply& reply) {
  return [reply](std::optional<std::string> error) {
    if (error) return reply.reject(*error);
    reply.resolve(nullptr);
  };
}

}  // namespace

std::optional<std::vector<std::string>> program_for(std::string_view with) {
  if (with == "xdg-open") return std::vector<std::string>{"xdg-open"};
  if (with == "gio") return std::vector<std::string>{"gio", "open"};
  if (with == "firefox") return std::vector<std::string>{"firefox"};
  if (with == "chromium") return std::vector<std::string>{"chromium"};
  if (with == "google-chrome") return std::vector<std::string>{"google-chrome"};
  return std::nullopt;
}

std::string OpenerService::page_script() const { return std::string(kOpenerPageScript); }

void OpenerService::handle(const std::string& command, IpcRequest request, Reply reply) {
  ArgError error;
  const Json& args = request.args;
  if (command == "open_url") {
    std::string url;
    std::optional<std::vector<std::string>> program;
    if (!check_known_keys(args, {"url", "with"}, command, {}, &error) ||
        !read_required_text(args, "url", command, &url, &error)) {
      return reply.reject(error.text);
    }
    if (!read_program(args, command, &program, reply)) return;
    if (!opener_url_allowed(url)) return reply.reject("Not allowed to open url " + url);
    context_->desktop->launch(context_->parent(), "opener", url, program, answer(reply));
    return;
  }
  if (command == "reveal_item_in_dir") {
    std::string path;
    if (!check_known_keys(args, {"path"}, command, {}, &error) ||
        !read_required_text(args, "path", command, &path, &error)) {
      return reply.reject(error.text);
    }
    if (path.empty() || path.front() != '/') return reply.reject("cannot reveal " + path + ": no such file or folder");
    // The disk may be slow (a network share): look on a worker, show on the window's thread.
    auto context = context_;
    const bool posted = context->runtime.workers && context->runtime.workers->post([context, path, reply] {
      struct stat st {};
      if (::stat(path.c_str(), &st) != 0) return reply.reject("cannot reveal " + path + ": no such file or folder");
      context->runtime.post_to_main(
          [context, path, reply] { context->desktop->reveal(context->parent(), path, answer(reply)); });
    });
    if (!posted) reply.reject("cannot reveal " + path + ": the host is shutting down");
    return;
  }
  reply.reject(not_found_text("plugin:opener|" + command));
}

std::string ShellService::page_script() const { return std::string(kShellPageScript); }

void ShellService::handle(const std::string& command, IpcRequest request, Reply reply) {
  if (command != "open") return reply.reject(not_found_text("plugin:shell|" + command));
  ArgError error;
  const Json& args = request.args;
  std::string path;
  std::optional<std::vector<std::string>> program;
  if (!check_known_keys(args, {"path", "with"}, command, {}, &error) ||
      !read_required_text(args, "path", command, &path, &error)) {
    return reply.reject(error.text);
  }
  if (!read_program(args, command, &program, reply)) return;
  if (!shell_open_allowed(path)) return reply.reject("Not allowed to open path " + path + " by the shell scope");
  context_->desktop->launch(context_->parent(), "shell", path, program, answer(reply));
}

void ProcessService::handle(const std::string& command, IpcRequest, Reply reply) {
  reply.reject(not_found_text("plugin:process|" + command));
}

}  // namespace corvantis
