// The permission grant: which service commands ("plugin:<service>|<command>") the page
// may call. Platform-free so it is tested without a window.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "ipc.h"

namespace corvantis {

// Where a command came from: the window's label and whether the sending page was
// served by the application itself (its own scheme and host).
struct CommandOrigin {
  std::string_view window_label;
  bool local_page = false;
};

// The resolved list of allowed full command names, sorted.
std::span<const std::string_view> granted_commands();

// True when `command` is in the list and the origin is the local page of `main`.
bool command_allowed(std::string_view command, const CommandOrigin& origin);

// The grant the router applies before any service sees a "plugin:" command.
class ResolvedGrant final : public PermissionGrant {
 public:
  bool allows(const IpcRequest& request) const override;
};

}  // namespace corvantis
