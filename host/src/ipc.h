// Page-to-host command interface shared by the host and the native services.
//
// Flow of one command (ipc_channel.cpp, then IpcRouter in ipc.cpp):
//   page hostBridge.invoke -> IpcChannel (invoke key, message form) -> IpcRouter
//     "plugin:<service>|<command>" -> PermissionGrant -> Service::handle
//     anything else                -> dispatch_host_command
//     not handled                  -> "Command {} not found"
//
// Nothing here depends on GTK; a service reaches the desktop through DesktopBackend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvantis {

using Json = nlohmann::json;

class WorkerPool;
class DownloadFolders;
struct AppPaths;

// The webview label of the only window.
inline constexpr std::string_view kMainWindowLabel = "main";

// One command as it reaches the host. A file write carries raw bytes in `body` and its
// parameters in `headers`; every other command carries a JSON object in `args`.
struct IpcRequest {
  std::string command;             // "greet", "plugin:fs|write_file", ...
  Json args = Json::object();      // always an object
  std::vector<std::uint8_t> body;  // raw bytes; empty unless has_body
  bool has_body = false;
  std::map<std::string, std::string> headers;  // header names in lower case
  std::string window_label;                    // label of the sending window ("main")
  std::string url;                             // URL of the page that sent it
  std::string origin;                          // "scheme://host[:port]" of that URL
  bool local = false;                          // page served by the host itself
};

// Answers one command. The first resolve/reject wins; later calls are ignored. A command
// whose every Reply copy is dropped unanswered is rejected with a text naming it, so the
// page's promise never hangs. Safe to use from any thread: the sink takes care of moving
// the answer to the window's thread.
class Reply {
 public:
  // ok=true: `value` is the result; ok=false: `value` is the error text (a JSON string).
  using Sink = std::function<void(bool ok, Json value)>;

  Reply(std::string command, Sink sink);
  void resolve(Json value) const;
  void reject(std::string message) const;
  bool answered() const;
  const std::string& command() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Work posted to the thread that runs the window's event loop.
using MainThreadPost = std::function<void(std::function<void()>)>;

// What the host lends to every service. Lives as long as the window does.
struct HostRuntime {
  MainThreadPost post_to_main;                 // desktop calls must go through this
  WorkerPool* workers = nullptr;               // blocking service work (file I/O)
  const AppPaths* paths = nullptr;             // per-user folders of the application identifier
  const DownloadFolders* downloads = nullptr;  // where downloads go and the save dialog opens
};

// A native service reachable as "plugin:<name>|<command>". Each service names its commands
// once, in its table; dispatch and the not-found answer derive from it.
class Service {
 public:
  // Called on the window's thread for a command the grant has allowed. Must answer `reply`
  // exactly once (directly or later from any thread); long or blocking work goes to
  // HostRuntime::workers, never onto the window's thread.
  using Handler = std::function<void(IpcRequest, Reply)>;
  struct Command {
    std::string_view name;
    Handler run;
  };

  Service(std::string_view name, std::vector<Command> commands, std::string_view page_script = {});
  virtual ~Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  std::string_view name() const { return name_; }
  // Script placed in every page at document start after the bridge script; empty for none.
  std::string_view page_script() const { return page_script_; }
  // `command` is the part after "|"; a name outside the table is answered "not found".
  void handle(const std::string& command, IpcRequest request, Reply reply) const;
  std::vector<std::string_view> command_names() const;

 private:
  std::string_view name_;
  std::vector<Command> commands_;
  std::string_view page_script_;
};

// Registered services in registration order.
class ServiceRegistry {
 public:
  ServiceRegistry() = default;
  ServiceRegistry(ServiceRegistry&&) = default;
  ServiceRegistry& operator=(ServiceRegistry&&) = default;
  // Throws std::invalid_argument for a null service or a name already taken.
  void add(std::unique_ptr<Service> service);
  Service* find(std::string_view name) const;
  std::vector<std::string> names() const;
  const std::vector<std::unique_ptr<Service>>& services() const { return services_; }

 private:
  std::vector<std::unique_ptr<Service>> services_;
};

// The command check that sits in front of every service. `allows` receives the full name
// ("plugin:fs|write_file") and the request (window label, origin, local flag).
class PermissionGrant {
 public:
  virtual ~PermissionGrant() = default;
  virtual bool allows(const IpcRequest& request) const = 0;
};

// Refuses every command; the grant in force until the resolved grant is built in.
class DenyAllGrant final : public PermissionGrant {
 public:
  bool allows(const IpcRequest&) const override { return false; }
};

// The host's own dispatcher: answers the command and returns true, or returns false and
// leaves `reply` untouched.
using HostCommandHandler = std::function<bool(const IpcRequest&, const Reply&)>;
bool dispatch_host_command(const IpcRequest& request, const Reply& reply);

// The resolved grant (host/manifest/grant.cpp).
std::unique_ptr<PermissionGrant> make_permission_grant(const AppPaths& paths);

// Routes an accepted command: grant and service for "plugin:" names, the host dispatcher
// for the rest, "Command {} not found" when nobody handles it.
class IpcRouter {
 public:
  IpcRouter(const ServiceRegistry& services, const PermissionGrant& grant, HostCommandHandler host_commands);
  void route(IpcRequest request, Reply reply) const;

 private:
  const ServiceRegistry& services_;
  const PermissionGrant& grant_;
  HostCommandHandler host_commands_;
};

// Texts the page receives for refused commands.
std::string not_allowed_text(std::string_view command);  // "Command {} not allowed by ACL"
std::string not_found_text(std::string_view command);    // "Command {} not found"

}  // namespace corvantis
