/*
 * Carries a page command to its handler and makes sure one answer comes back. IpcRouter::route
 * splits a name such as "plugin:fs|write_file", asks the grant, then lets Service::handle look the
 * command up in the service's table; other names go to the host's own handler. Copies of a Reply
 * share one State, whose atomic flag decides which answer counts. The router keeps only references
 * to the registry and the grant, so both must outlive it.
 */
#include "ipc.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace corvantis {

struct Reply::State {
  std::string command;
  Sink sink;
  std::atomic<bool> answered{false};

  // exchange returns the old flag, so of several threads answering at once just one gets true. The
  // destructor claims as well, which keeps it silent once an answer has gone out.
  bool claim() { return !answered.exchange(true); }

  ~State() {
    // Nobody answered: never leave the page waiting for ever.
    if (claim() && sink) sink(false, Json("Command " + command + " ended without an answer"));
  }
};

Reply::Reply(std::string command, Sink sink) : state_(std::make_shared<State>()) {
  state_->command = std::move(command);
  state_->sink = std::move(sink);
}

void Reply::resolve(Json value) const {
  if (state_->claim() && state_->sink) state_->sink(true, std::move(value));
}

void Reply::reject(std::string message) const {
  if (state_->claim() && state_->sink) state_->sink(false, Json(std::move(message)));
}

bool Reply::answered() const { return state_->answered.load(); }

const std::string& Reply::command() const { return state_->command; }

Service::Service(std::string_view name, std::vector<Command> commands, std::string_view page_script)
    : name_(name), commands_(std::move(commands)), page_script_(page_script) {}

void Service::handle(const std::string& command, IpcRequest request, Reply reply) const {
  for (const Command& c : commands_) {
    if (c.name == command) return c.run(std::move(request), std::move(reply));
  }
  // The full name is rebuilt so that the page reads the same text as for an unknown service.
  reply.reject(not_found_text("plugin:" + std::string(name_) + "|" + command));
}

std::vector<std::string_view> Service::command_names() const {
  std::vector<std::string_view> out;
  for (const Command& c : commands_) out.push_back(c.name);
  return out;
}

void ServiceRegistry::add(std::unique_ptr<Service> service) {
  if (!service) throw std::invalid_argument("cannot register a null service");
  if (find(service->name())) {
    throw std::invalid_argument("service " + std::string(service->name()) + " is already registered");
  }
  services_.push_back(std::move(service));
}

// The registry keeps ownership. The pointer stays good when later services are added, since only
// the unique_ptrs move.
Service* ServiceRegistry::find(std::string_view name) const {
  for (const auto& s : services_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

std::vector<std::string> ServiceRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(services_.size());
  for (const auto& s : services_) out.emplace_back(s->name());
  return out;
}

std::string not_allowed_text(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

std::string not_found_text(std::string_view command) { return "Command " + std::string(command) + " not found"; }

IpcRouter::IpcRouter(const ServiceRegistry& services, const PermissionGrant& grant, HostCommandHandler host_commands)
    : services_(services), grant_(grant), host_commands_(std::move(host_commands)) {}

void IpcRouter::route(IpcRequest request, Reply reply) const {
  constexpr std::string_view kPluginPrefix = "plugin:";
  const std::string& name = request.command;
  if (name.starts_with(kPluginPrefix)) {
    if (!grant_.allows(request)) {
      reply.reject(not_allowed_text(name));
      return;
    }
    std::string_view rest = std::string_view(name).substr(kPluginPrefix.size());
    auto bar = rest.find('|');
    Service* service = bar == std::string_view::npos ? nullptr : services_.find(rest.substr(0, bar));
    if (!service) {
      reply.reject(not_found_text(name));
      return;
    }
    // A copy is needed: `rest` and `name` look into request.command, which the next call moves
    // away.
    std::string command(rest.substr(bar + 1));
    try {
      // `reply` goes in as a copy, so the catch below can still reject; if the handler has already
      // answered, that reject does nothing.
      service->handle(command, std::move(request), reply);
    } catch (const std::exception& e) {
      reply.reject(e.what());
    }
    return;
  }
  bool handled = false;
  try {
    // An empty handler counts as not handled and ends in the not-found text.
    handled = host_commands_ && host_commands_(request, reply);
  } catch (const std::exception& e) {
    reply.reject(e.what());
    return;
  }
  if (!handled) reply.reject(not_found_text(name));
}

}  // namespace corvantis
