// The native services the host registers by name.
#include "ipc.h"

namespace corvantis {

std::unique_ptr<Service> make_native_service(std::string_view, HostRuntime&) { return nullptr; }

}  // namespace corvantis
