// What the native services ask of the desktop: dialogs, printing, opening with the
// default handler. The shipped host uses GTK; a test build swaps in a backend that a test
// can answer and observe. Every call comes on the window's thread and must not block it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialog_requests.h"

struct _GtkWindow;
struct _WebKitWebView;

namespace corvantis {

class DesktopBackend {
 public:
  using MessageDone = std::function<void(MessageResponse)>;
  using PathsDone = std::function<void(std::optional<std::vector<std::string>>)>;  // nullopt: cancelled
  using PathDone = std::function<void(std::optional<std::string>)>;                // nullopt: cancelled
  using LaunchDone = std::function<void(std::optional<std::string> error)>;        // nullopt: launched

  virtual ~DesktopBackend() = default;

  // Each `done` is called exactly once, later, on the window's thread.
  virtual void message(_GtkWindow* parent, const MessageRequest& request, MessageDone done) = 0;
  virtual void open(_GtkWindow* parent, const OpenRequest& request, PathsDone done) = 0;
  virtual void save(_GtkWindow* parent, const SaveRequest& request, PathDone done) = 0;
  // The page called window.print(): show the print dialog for `view`.
  virtual void print(_GtkWindow* parent, _WebKitWebView* view) = 0;
  // Opens a URI with the desktop's default handler, or with `program` when given (argv,
  // never a shell). `source` names the asking service ("opener", "shell").
  virtual void launch(_GtkWindow* parent, const std::string& source, const std::string& uri,
                      const std::optional<std::vector<std::string>>& program, LaunchDone done) = 0;
  // Shows a file in the file manager.
  virtual void reveal(_GtkWindow* parent, const std::string& path, LaunchDone done) = 0;
};

// The real desktop: GTK 3 dialogs, the GTK print dialog, GIO launching.
std::unique_ptr<DesktopBackend> make_gtk_desktop_backend();

}  // namespace corvantis
