/*
 * Builds the native services and registers them around one shared scope and one shared table of
 * open files, so a change made through one service is seen by the others.
 */
#include "native_services.h"

#include <stdexcept>

#include "dialog_service.h"
#include "fs_service.h"
#include "launch_services.h"
#include "resources_service.h"

namespace corvantis {
namespace {

std::shared_ptr<FsScope> scope_for(const HostRuntime& runtime) {
  if (!runtime.paths) throw std::invalid_argument("the native services need the per-user folders");
  return std::make_shared<FsScope>(*runtime.paths);
}

}  // namespace

// scope_for throws in the initializer, before any service is added. The add order fixes the script
// order.
NativeServices::NativeServices(HostRuntime& runtime, DesktopBackend& desktop) : scope_(scope_for(runtime)) {
  add(std::make_unique<OpenerService>(desktop, runtime, scope_));
  add(std::make_unique<DialogService>(desktop, scope_, runtime.downloads));
  add(std::make_unique<FsService>(scope_, runtime, files_));
  add(std::make_unique<ShellService>(desktop));
  add(std::make_unique<ProcessService>());
  add(std::make_unique<ResourcesService>(files_, runtime));
}

}  // namespace corvantis
