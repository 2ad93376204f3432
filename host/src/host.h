// Host start-up: services, dispatcher, application context, window `main`, event loop.
// Platform-free: the desktop (window, dialogs) comes in as a DesktopBackend.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop_backend.h"
#include "ipc.h"

namespace corvantis {

// Exit codes of the process.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 101;

// Seams for the test host only; the shipped binary always runs with the defaults and
// reads no options or environment variables of its own.
struct HostOptions {
  // Extra scripts placed in every page of the app at document start, after the host's own scripts.
  std::vector<std::string> extra_scripts;
  // Page to load instead of index.html (an address inside the host's origin).
  std::string start_url;
  // Receives what page scripts post to window.webkit.messageHandlers.corvantisTest
  // (the handler exists only when this is set). Called on the window's thread.
  std::function<void(const std::string& message)> on_test_message;
  // Called on the window's thread once the window is shown.
  std::function<void()> on_window_shown;
  // Consulted for commands the host's dispatcher does not know.
  HostCommandHandler extra_host_commands;
  // The other rendering mode, for measuring it beside the one that ships.
  std::optional<Rendering> rendering;
};

// Runs the application on `desktop` and returns the process exit code (0 after the window
// closes, 101 after a start-up or run failure, with a message on stderr).
int run_host(const HostOptions& options, DesktopBackend& desktop);

// The shipped entry: run_host with the defaults on the GTK desktop.
int start_host();

}  // namespace corvantis
