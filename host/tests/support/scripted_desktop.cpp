/*
 * Each dialog call writes its request as one output line, takes the next answer off a queue, turns
 * it into a result and hands the callback to post_. Print, launch and reveal are reported too but
 * use up no answer. Window calls go to the wrapped backend if there is one.
 */
#include "scripted_desktop.h"

namespace corvantis {
namespace {

Json filters_json(const std::vector<FileFilter>& filters) {
  // Starting from an explicit array makes an empty filter list print as [] and not null.
  Json out = Json::array();
  for (const FileFilter& f : filters) out.push_back({{"name", f.name}, {"extensions", f.extensions}});
  return out;
}

const char* kind_name(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return "warning";
    case MessageKind::Error:
      return "error";
    case MessageKind::Info:
      break;
  }
  // Info leaves the switch by break and ends here, as would a value outside the enum.
  return "info";
}

}  // namespace

ScriptedDesktop::ScriptedDesktop(const Json& answers, MainThreadPost post, std::ostream& out,
                                 std::unique_ptr<DesktopBackend> window)
    : post_(std::move(post)), window_(std::move(window)), out_(out) {
  // Anything but an array leaves the queue empty, so every dialog counts as cancelled or closed.
  if (answers.is_array()) answers_.assign(answers.begin(), answers.end());
  // A given post wins over the window's own. The lambda must use window_, because the window
  // parameter has already been moved from.
  if (!post_ && window_) post_ = [this](std::function<void()> task) { window_->post_to_main(std::move(task)); };
}

bool ScriptedDesktop::start(std::string* error) {
  if (window_) return window_->start(error);
  *error = "no window in this test";
  return false;
}

void ScriptedDesktop::post_to_main(std::function<void()> task) { post_(std::move(task)); }

int ScriptedDesktop::run_window(const WindowSetup& setup, WindowEvents events) {
  // Without a window this returns 101 at once and events is dropped.
  return window_ ? window_->run_window(setup, std::move(events)) : 101;
}

void ScriptedDesktop::run_in_page(const std::string& script) {
  if (window_) window_->run_in_page(script);
}

void ScriptedDesktop::close_window() {
  if (window_) window_->close_window();
}

Json ScriptedDesktop::next_answer() {
  // Null is neither a string nor an array, so each dialog falls through to its cancelled result.
  if (answers_.empty()) return nullptr;
  // The answer is moved out before pop_front destroys the element it came from.
  Json answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

void ScriptedDesktop::report(const Json& event) {
  // Held for the whole write, so reports from different threads can't mix within a line.
  std::lock_guard lock(out_mutex_);
  // Indent -1 keeps the JSON on one line, and the replace handler stops invalid UTF-8 from
  // throwing. std::endl flushes, so a reader on a pipe sees the event at once.
  out_ << "@@desktop " << event.dump(-1, ' ', true, Json::error_handler_t::replace) << std::endl;
}

void ScriptedDesktop::message(const MessageRequest& request, MessageDone done) {
  const MessageButtons& b = request.buttons;
  report({{"dialog", "message"},
          {"message", request.message},
          {"title", request.title},
          {"kind", kind_name(request.kind)},
          {"buttons", {b.primary, b.no.value_or(""), b.cancel.value_or("")}}});
  const Json answer = next_answer();
  // A null or other non-string answer becomes "close", and an unknown word also ends as Closed
  // below.
  const std::string pick = answer.is_string() ? answer.get<std::string>() : "close";
  const MessageResponse response = pick == "primary"  ? MessageResponse::Primary
                                   : pick == "no"     ? MessageResponse::No
                                   : pick == "cancel" ? MessageResponse::Cancel
                                                      : MessageResponse::Closed;
  // Answered later, like a real dialog: never from inside the command's own call.
  post_([done = std::move(done), response] { done(response); });
}

void ScriptedDesktop::open(const OpenRequest& request, PathsDone done) {
  report({{"dialog", "open"},
          {"title", request.title},
          {"defaultPath", request.default_path},
          {"directory", request.directory},
          {"multiple", request.multiple},
          {"filters", filters_json(request.filters)}});
  const Json answer = next_answer();
  // Stays empty for a cancelled dialog. An array always sets it: ["/a", 7, "/b"] gives two paths,
  // and [] gives an empty list, which is not the same as cancelling.
  std::optional<std::vector<std::string>> paths;
  if (answer.is_string()) paths = std::vector<std::string>{answer.get<std::string>()};
  if (answer.is_array()) {
    paths.emplace();
    for (const Json& p : answer) {
      if (p.is_string()) paths->push_back(p.get<std::string>());
    }
  }
  post_([done = std::move(done), paths = std::move(paths)] { done(paths); });
}

void ScriptedDesktop::save(const SaveRequest& request, PathDone done) {
  report({{"dialog", "save"},
          {"title", request.title},
          {"defaultPath", request.default_path},
          {"startFolder", request.start_folder},
          {"filters", filters_json(request.filters)}});
  const Json answer = next_answer();
  std::optional<std::string> path;
  // Only a string counts as a chosen path; anything else leaves path empty.
  if (answer.is_string()) path = answer.get<std::string>();
  post_([done = std::move(done), path = std::move(path)] { done(path); });
}

void ScriptedDesktop::print() { report({{"dialog", "print"}}); }

void ScriptedDesktop::launch(const std::string& source, const std::string& uri,
                             const std::optional<std::vector<std::string>>& program, LaunchDone done) {
  report({{"launch", source}, {"uri", uri}, {"program", program ? Json(*program) : Json()}});
  // Nothing is started; the callback always gets nullopt, through post_ like the dialog results.
  post_([done = std::move(done)] { done(std::nullopt); });
}

void ScriptedDesktop::reveal(const std::string& path, LaunchDone done) {
  report({{"launch", "reveal"}, {"uri", path}});
  post_([done = std::move(done)] { done(std::nullopt); });
}

}  // namespace corvantis
