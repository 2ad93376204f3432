/*
 * Answers page requests to open an address or reveal a file, checking the arguments before the
 * desktop backend is asked to act. Unknown keys and wrong types are refused first, then an
 * unlisted program name, then an address the matching allow rule turns down. Opening runs straight
 * through in the calling thread, while revealing goes to a worker for the scope and disk checks
 * and comes back to the main thread to show the result. The backend's completion callback settles
 * the reply once a launch or reveal has been requested.
 */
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
  // An absent or null `with` leaves the local text untouched, so the argument itself is looked at
  // again. In both cases `*program` stays unset and the call succeeds, while any given text must
  // match a listed name.
  if (args.find("with") == args.end() || args["with"].is_null()) return true;
  *program = program_for(with);
  if (!*program) {
    reply.reject(invalid_args_text("with", command,
                                   "unknown program `" + with +
                                       "`, expected one of `xdg-open`, `gio`, `firefox`, "
                                       "`chromium`, `google-chrome`"));
    return false;
  }
  return true;
}

// Adapts a reply to the backend's completion callback: an error text rejects, no error resolves
// with null. The reply is captured by value because the callback may run after the handler has
// returned.
DesktopBackend::LaunchDone answer(const Reply& reply) {
  return [reply](std::optional<std::string> error) {
    if (error) return reply.reject(*error);
    reply.resolve(nullptr);
  };
}

}  // namespace

// Matching is exact and case-sensitive. "gio" yields two words, so an address placed after them
// reads `gio open <address>`.
std::optional<std::vector<std::string>> program_for(std::string_view with) {
  if (with == "xdg-open") return std::vector<std::string>{"xdg-open"};
  if (with == "gio") return std::vector<std::string>{"gio", "open"};
  if (with == "firefox") return std::vector<std::string>{"firefox"};
  if (with == "chromium") return std::vector<std::string>{"chromium"};
  if (with == "google-chrome") return std::vector<std::string>{"google-chrome"};
  return std::nullopt;
}

OpenerService::OpenerService(DesktopBackend& desktop, HostRuntime& runtime, std::shared_ptr<FsScope> scope)
    : Service(
          "opener",
          {
              {"open_url", [this](IpcRequest r, Reply a) { open_url(std::move(r), std::move(a)); }},
              {"reveal_item_in_dir", [this](IpcRequest r, Reply a) { reveal_item_in_dir(std::move(r), std::move(a)); }},
          },
          kOpenerPageScript),
      desktop_(desktop),
      runtime_(runtime),
      scope_(std::move(scope)) {}

void OpenerService::open_url(IpcRequest request, Reply reply) {
  constexpr std::string_view command = "open_url";
  ArgError error;
  const Json& args = request.args;
  std::string url;
  std::optional<std::vector<std::string>> program;
  if (!check_known_keys(args, {"url", "with"}, command, {}, &error) ||
      !read_required_text(args, "url", command, &url, &error)) {
    return reply.reject(error.text);
  }
  // read_program has already rejected the reply when it returns false, so a bare return avoids
  // answering twice.
  if (!read_program(args, command, &program, reply)) return;
  if (!opener_url_allowed(url)) return reply.reject("Not allowed to open url " + url);
  desktop_.launch("opener", url, program, answer(reply));
}

void OpenerService::reveal_item_in_dir(IpcRequest request, Reply reply) {
  constexpr std::string_view command = "reveal_item_in_dir";
  ArgError error;
  const Json& args = request.args;
  std::string path;
  if (!check_known_keys(args, {"path"}, command, {}, &error) ||
      !read_required_text(args, "path", command, &path, &error)) {
    return reply.reject(error.text);
  }
  // The empty test comes first because front() needs at least one character. A relative path gets
  // the same text as a missing file.
  if (path.empty() || path.front() != '/') return reply.reject("cannot reveal " + path + ": no such file or folder");
  // The scope check and the disk may be slow (a network share): look on a worker, show on
  // the window's thread.
  const bool posted = runtime_.workers && runtime_.workers->post([this, path, reply] {
    // Only what the file commands may touch: the answer must not tell whether any other
    // file exists.
    const PathCheck check = scope_->check(path);
    if (!check.allowed) return reply.reject(check.error);
    struct stat st {};
    // Runs only after the scope has allowed the path, and on the resolved form, which is also the
    // one passed on to be revealed.
    if (::stat(check.resolved.c_str(), &st) != 0) {
      return reply.reject("cannot reveal " + path + ": no such file or folder");
    }
    // The backend belongs to the window's thread, so the worker only posts to it and leaves the
    // answer to the callback.
    runtime_.post_to_main([this, shown = check.resolved.string(), reply] { desktop_.reveal(shown, answer(reply)); });
  });
  // Reached with no pool or when the pool refuses the task. `path` and `reply` were copied into
  // the task, so both are still usable here.
  if (!posted) reply.reject("cannot reveal " + path + ": the host is shutting down");
}

ShellService::ShellService(DesktopBackend& desktop)
    : Service("shell", {{"open", [this](IpcRequest r, Reply a) { open(std::move(r), std::move(a)); }}},
              kShellPageScript),
      desktop_(desktop) {}

// Follows the steps of open_url, but the address arrives as `path` and is judged by
// shell_open_allowed.
void ShellService::open(IpcRequest request, Reply reply) {
  constexpr std::string_view command = "open";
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
  desktop_.launch("shell", path, program, answer(reply));
}

}  // namespace corvantis
