// A desktop for the test host only: dialogs are answered from a list given at start-up
// instead of being shown, and every dialog, print and launch is written as one line
// "@@desktop <json>" to `out`, so a test sees what the page asked for. The shipped
// binary never installs it.
#pragma once

#include <deque>
#include <mutex>
#include <ostream>

#include "desktop_backend.h"
#include "ipc.h"

namespace corvantis {

class ScriptedDesktop final : public DesktopBackend {
 public:
  // `answers`, one per dialog in order: for a message box "primary", "no", "cancel" or
  // "close"; for the open dialog a path, a list of paths or null; for the save dialog a
  // path or null. With the list used up, every dialog is cancelled.
  ScriptedDesktop(const Json& answers, MainThreadPost post, std::ostream& out);

  void message(_GtkWindow* parent, const MessageRequest& request, MessageDone done) override;
  void open(_GtkWindow* parent, const OpenRequest& request, PathsDone done) override;
  void save(_GtkWindow* parent, const SaveRequest& request, PathDone done) override;
  void print(_GtkWindow* parent, _WebKitWebView* view) override;
  void launch(_GtkWindow* parent, const std::string& source, const std::string& uri,
              const std::optional<std::vector<std::string>>& program, LaunchDone done) override;
  void reveal(_GtkWindow* parent, const std::string& path, LaunchDone done) override;

 private:
  Json next_answer();
  void report(const Json& event);

  std::deque<Json> answers_;
  MainThreadPost post_;
  std::ostream& out_;
  std::mutex out_mutex_;
};

}  // namespace corvantis
