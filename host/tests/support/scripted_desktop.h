// A desktop for tests only: dialogs are answered from a list given at start-up instead of
// being shown, and every dialog, print and launch is written as one line
// "@@desktop <json>" to `out`, so a test sees what the page asked for. The window comes from
// `window` (the real one in the test host) when given. The shipped binary never uses it.
#pragma once

#include <deque>
#include <mutex>
#include <ostream>

#include <memory>

#include "desktop_backend.h"
#include "ipc.h"

namespace corvantis {

class ScriptedDesktop final : public DesktopBackend {
 public:
  // `answers`, one per dialog in order: for a message box "primary", "no", "cancel" or
  // "close"; for the open dialog a path, a list of paths or null; for the save dialog a
  // path or null. With the list used up, every dialog is cancelled.
  // Without `window`, work for the window's thread goes to `post`.
  ScriptedDesktop(const Json& answers, MainThreadPost post, std::ostream& out,
                  std::unique_ptr<DesktopBackend> window = nullptr);

  bool start(std::string* error) override;
  void post_to_main(std::function<void()> task) override;
  int run_window(const WindowSetup& setup, WindowEvents events) override;
  void run_in_page(const std::string& script) override;
  void close_window() override;

  void message(const MessageRequest& request, MessageDone done) override;
  void open(const OpenRequest& request, PathsDone done) override;
  void save(const SaveRequest& request, PathDone done) override;
  void print() override;
  void launch(const std::string& source, const std::string& uri, const std::optional<std::vector<std::string>>& program,
              LaunchDone done) override;
  void reveal(const std::string& path, LaunchDone done) override;

 private:
  Json next_answer();
  void report(const Json& event);

  std::deque<Json> answers_;
  MainThreadPost post_;
  std::unique_ptr<DesktopBackend> window_;
  std::ostream& out_;
  std::mutex out_mutex_;
};

}  // namespace corvantis
