// In force while no resolved grant is built in: every service command is refused.
#include "app_paths.h"
#include "ipc.h"

namespace corvantis {

std::unique_ptr<PermissionGrant> make_permission_grant(const AppPaths&) {
  return std::make_unique<DenyAllGrant>();
}

}  // namespace corvantis
