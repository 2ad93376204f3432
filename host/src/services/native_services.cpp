// The native services the host registers by name, sharing one scope and one desktop.
#include <mutex>
#include <stdexcept>

#include "dialog_service.h"
#include "fs_service.h"
#include "launch_services.h"
#include "native_context.h"
#include "resources_service.h"

namespace corvantis {
namespace {

// The host asks for each service by name in turn; they all share one context per runtime.
std::shared_ptr<NativeContext> shared_context(HostRuntime& runtime) {
  static std::mutex mutex;
  static std::weak_ptr<NativeContext> current;
  std::lock_guard lock(mutex);
  auto context = current.lock();
  if (!context || &context->runtime != &runtime) {
    if (!runtime.paths) throw std::invalid_argument("the native services need the per-user folders");
    context = std::make_shared<NativeContext>(runtime, std::make_shared<FsScope>(*runtime.paths),
                                              make_gtk_desktop_backend());
    current = context;
  }
  return context;
}

}  // namespace

std::unique_ptr<Service> make_native_service(std::string_view name, HostRuntime& runtime) {
  if (name == "process") return std::make_unique<ProcessService>();
  if (name != "opener" && name != "dialog" && name != "fs" && name != "shell" && name != "resources") return nullptr;
  auto context = shared_context(runtime);
  if (name == "opener") return std::make_unique<OpenerService>(context);
  if (name == "dialog") return std::make_unique<DialogService>(context);
  // Each holder of the open files keeps the whole context, so `fs` and `resources` share one.
  std::shared_ptr<OpenFiles> files(context, &context->files);
  if (name == "fs") return std::make_unique<FsService>(context->scope, runtime, files);
  if (name == "resources") return std::make_unique<ResourcesService>(files, runtime);
  return std::make_unique<ShellService>(context);
}

bool install_desktop_backend(ServiceRegistry& registry, std::unique_ptr<DesktopBackend> backend) {
  auto* dialog = dynamic_cast<DialogService*>(registry.find("dialog"));
  if (!dialog || !backend) return false;
  dialog->context()->desktop = std::move(backend);
  return true;
}

}  // namespace corvantis
