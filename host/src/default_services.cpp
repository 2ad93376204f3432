// In force while no native services are built in: each name is registered bare.
#include "ipc.h"

namespace corvantis {

std::unique_ptr<Service> make_native_service(std::string_view, HostRuntime&) { return nullptr; }

}  // namespace corvantis
