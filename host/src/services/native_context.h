// State the native services share: the file-system scope (the dialogs extend it, `fs`
// checks it), the files the page holds open (`fs` opens them, `resources` closes them) and
// the desktop backend.
#pragma once

#include <memory>

#include "desktop_backend.h"
#include "ipc.h"
#include "open_files.h"
#include "scopes.h"

namespace corvantis {

struct NativeContext {
  NativeContext(HostRuntime& runtime, std::shared_ptr<FsScope> scope, std::unique_ptr<DesktopBackend> desktop)
      : runtime(runtime), scope(std::move(scope)), desktop(std::move(desktop)) {}

  HostRuntime& runtime;
  std::shared_ptr<FsScope> scope;
  OpenFiles files;
  std::unique_ptr<DesktopBackend> desktop;  // used on the window's thread only

  _GtkWindow* parent() const { return runtime.parent_window ? runtime.parent_window() : nullptr; }
};

// Swaps the desktop backend of the registered native services (a test build's dialogs).
// False when the registry holds none of them.
bool install_desktop_backend(ServiceRegistry& registry, std::unique_ptr<DesktopBackend> backend);

}  // namespace corvantis
