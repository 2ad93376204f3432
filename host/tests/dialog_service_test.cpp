/*
 * Drives the dialog, opener, shell and process services through their common handle() entry with a
 * scripted desktop in place of the real one. A test calls start() with the user's answers, sends
 * commands through call() and runs the queued main-thread work with drain(). Replies land in a
 * shared Answer, and what the desktop was asked to do is read back from its log with events().
 * Because nothing queued runs before drain(), the tests can also check when a reply arrives.
 */
#include "dialog_service.h"

#include <gtest/gtest.h>

#include <sstream>

#include "download_folder.h"
#include "launch_services.h"
#include "support/scripted_desktop.h"
#include "support/test_home.h"

namespace corvantis {
namespace {
namespace fs = std::filesystem;

// `answered` is kept apart from `value` because null is a valid reply, for example after a
// cancelled dialog.
struct Answer {
  bool answered = false;
  bool ok = false;
  Json value;
};

// The services over a scripted desktop; posted work runs when the test drains it, as the
// window's loop would run it later.
class NativeServicesTest : public testing::Test {
 protected:
  void SetUp() override { home_ = make_test_home("dlg"); }
  // Called by each test rather than by SetUp, since the desktop needs that test's answers when it
  // is built. The posting function and paths are set first because the desktop and the scope are
  // constructed from them.
  void start(Json answers) {
    paths_ = test_app_paths(home_);
    runtime_.post_to_main = [this](std::function<void()> fn) { posted_.push_back(std::move(fn)); };
    runtime_.paths = &paths_;
    desktop_ = std::make_unique<ScriptedDesktop>(answers, runtime_.post_to_main, events_);
    scope_ = std::make_shared<FsScope>(paths_);
  }
  void TearDown() override { fs::remove_all(home_); }

  std::shared_ptr<Answer> call(Service& service, const std::string& command, Json args) {
    // Shared with the reply callback, which may run in a later drain(), long after this function
    // has returned.
    auto answer = std::make_shared<Answer>();
    IpcRequest request;
    request.args = std::move(args);
    service.handle(command, std::move(request), Reply(command, [answer](bool ok, Json value) {
                     *answer = {true, ok, std::move(value)};
                   }));
    return answer;
  }

  void drain() {
    while (!posted_.empty()) {
      // Moved out and erased before it runs: the function may post more work, and growing the
      // vector would invalidate a reference into it. Work posted that way is run by the same loop.
      auto fn = std::move(posted_.front());
      posted_.erase(posted_.begin());
      fn();
    }
  }

  std::vector<Json> events() const {
    std::vector<Json> out;
    std::istringstream lines(events_.str());
    for (std::string line; std::getline(lines, line);) {
      // The prefix is 10 characters long, so substr(10) leaves the JSON alone. Other lines in the
      // log are skipped.
      if (line.starts_with("@@desktop ")) out.push_back(Json::parse(line.substr(10)));
    }
    return out;
  }

  fs::path home_;
  AppPaths paths_;
  HostRuntime runtime_;
  std::vector<std::function<void()>> posted_;
  std::ostringstream events_;
  std::unique_ptr<ScriptedDesktop> desktop_;
  std::shared_ptr<FsScope> scope_;
};

TEST_F(NativeServicesTest, MessageBoxAnswersWithThePressedLabelLater) {
  // One answer is used per dialog, in order. Against the cases below, `primary` gives `Ok`,
  // `close` gives the cancel label `Volver`, `no` gives `No` and `cancel` gives `Cancel`.
  start(Json::array({"primary", "close", "no", "cancel"}));
  DialogService dialog(*desktop_, scope_);
  const std::vector<std::pair<Json, std::string>> cases = {
      {Json{{"message", "¿Borrar?"}, {"buttons", "OkCancel"}}, "Ok"},
      {Json{{"message", "¿Borrar?"}, {"buttons", {{"OkCancelCustom", {"Borrar", "Volver"}}}}}, "Volver"},
      {Json{{"message", "¿Guardar?"}, {"buttons", "YesNoCancel"}}, "No"},
      {Json{{"message", "¿Guardar?"}, {"buttons", "YesNoCancel"}}, "Cancel"},
  };
  for (const auto& [args, label] : cases) {
    auto answer = call(dialog, "message", args);
    // The reply must not come from inside handle(): a real message box stays open while the
    // window's loop keeps running.
    EXPECT_FALSE(answer->answered) << "answered before the user did";
    drain();
    ASSERT_TRUE(answer->answered);
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->value, label) << args;
  }
  const auto shown = events();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0]["message"], "¿Borrar?");
}

TEST_F(NativeServicesTest, SaveExtendsTheScopeOnlyWithTheChosenFile) {
  const std::string chosen = (home_ / "Documentos/entrega.pdf").string();
  // The null is the user closing the second dialog without choosing a file.
  start(Json::array({chosen, nullptr}));
  DialogService dialog(*desktop_, scope_);

  auto saved = call(dialog, "save", Json{{"options", {{"defaultPath", "entrega.pdf"}}}});
  drain();
  EXPECT_EQ(saved->value, chosen);
  EXPECT_TRUE(scope_->check(chosen).allowed);
  // A file next to the chosen one stays refused: the choice allows that path, not its folder.
  EXPECT_FALSE(scope_->check((home_ / "Documentos/otro.pdf").string()).allowed);

  auto cancelled = call(dialog, "save", Json{{"options", {{"defaultPath", "otro.pdf"}}}});
  drain();
  // Cancelling is a success with a null value, so the page does not have to treat it as an error.
  ASSERT_TRUE(cancelled->ok);
  EXPECT_TRUE(cancelled->value.is_null());
  EXPECT_EQ(scope_->allow_entries().size(), 16u);
  EXPECT_EQ(events()[0]["defaultPath"], "entrega.pdf");
}

TEST_F(NativeServicesTest, SaveDialogOpensInTheChosenDownloadFolder) {
  const fs::path chosen = home_ / "Exportes";
  // Both folders have to exist on disk, as a chosen folder that does not exist is passed over;
  // `Viejos` below is never created for that reason.
  fs::create_directories(chosen);
  fs::create_directories(home_ / "Downloads");
  start(Json::array());
  DownloadFolders downloads(home_ / "Downloads");
  DialogService dialog(*desktop_, scope_, &downloads);

  call(dialog, "save", Json{{"options", {{"defaultPath", "entrega.pdf"}}}});
  downloads.choose(chosen.string());
  call(dialog, "save", Json{{"options", {{"defaultPath", "entrega.pdf"}}}});
  downloads.choose((home_ / "Viejos").string());
  call(dialog, "save", Json{{"options", {{"defaultPath", "entrega.pdf"}}}});
  // All three dialogs are drained together, after the last choice. Their start folders still
  // differ, which shows that each was fixed when its command was handled and not when the queued
  // work ran.
  drain();
  const auto shown = events();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]["startFolder"], (home_ / "Downloads").string());
  EXPECT_EQ(shown[1]["startFolder"], chosen.string());
  EXPECT_EQ(shown[1]["defaultPath"], "entrega.pdf");
  EXPECT_EQ(shown[2]["startFolder"], (home_ / "Downloads").string());
}

TEST_F(NativeServicesTest, OpenReturnsAPathOrAListAndAllowsAPickedFolder) {
  const std::string folder = (home_ / "Exportes").string();
  // The shape of the reply follows the request: one path as a string, several as an array, and
  // null when nothing was picked.
  start(Json::array({folder, Json::array({"/a.csv", "/b.csv"}), nullptr}));
  DialogService dialog(*desktop_, scope_);

  auto picked = call(dialog, "open", Json{{"options", {{"directory", true}, {"multiple", false}}}});
  auto many = call(dialog, "open", Json{{"options", {{"multiple", true}}}});
  auto none = call(dialog, "open", Json::object());
  drain();
  EXPECT_EQ(picked->value, folder);
  EXPECT_EQ(many->value, Json::array({"/a.csv", "/b.csv"}));
  EXPECT_TRUE(none->ok);
  EXPECT_TRUE(none->value.is_null());
  // A picked folder also allows the files below it, unlike the single file allowed by a save.
  EXPECT_TRUE(scope_->check(folder + "/orders.csv").allowed);
  EXPECT_FALSE(scope_->check("/a.csv").allowed);  // files picked to open are not writable
}

TEST_F(NativeServicesTest, BadArgumentsAreRefusedWithoutShowingAnything) {
  start(Json::array());
  DialogService dialog(*desktop_, scope_);
  auto a = call(dialog, "message", Json{{"message", "x"}, {"buttons", "Maybe"}});
  auto b = call(dialog, "save", Json{{"options", "documento.pdf"}});
  auto c = call(dialog, "confirm", Json{{"message", "x"}});
  // There is no drain() in this test, so these replies must arrive within the call itself, before
  // any dialog is queued.
  EXPECT_TRUE(a->answered && !a->ok);
  EXPECT_TRUE(b->answered && !b->ok);
  EXPECT_EQ(c->value, "Command plugin:dialog|confirm not found");
  EXPECT_TRUE(events().empty());
}

TEST_F(NativeServicesTest, OpenersLaunchOnlyWhatTheirScopesAllow) {
  start(Json::array());
  OpenerService opener(*desktop_, runtime_, scope_);
  ShellService shell(*desktop_);
  ProcessService process;
  // Holds a pointer to the base Service so that one table can mix the three services.
  struct Case {
    Service* service;
    const char* command;
    Json args;
    const char* refusal;  // null: launched
  };
  // The same kind of target can differ between services: the opener accepts `mailto:`, while the
  // shell refuses `tel:` and plain file paths. `with` is limited to a fixed list of programs, and
  // `sh` is refused by name. Commands a service does not offer are answered as not found, even
  // with well-formed arguments.
  const Case cases[] = {
      {&opener, "open_url", Json{{"url", "https://example.com/a"}}, nullptr},
      {&opener, "open_url", Json{{"url", "mailto:ventas@example.com"}}, nullptr},
      {&opener, "open_url", Json{{"url", "file:///etc/passwd"}}, "Not allowed to open url file:///etc/passwd"},
      {&opener, "open_url", Json{{"url", "https://x.org"}, {"with", "sh"}},
       "invalid args `with` for command `open_url`: unknown program `sh`, expected one of `xdg-open`, `gio`, "
       "`firefox`, `chromium`, `google-chrome`"},
      {&opener, "open_path", Json{{"path", "/etc"}}, "Command plugin:opener|open_path not found"},
      {&shell, "open", Json{{"path", "https://example.com"}, {"with", "firefox"}}, nullptr},
      {&shell, "open", Json{{"path", "/home/ana/doc.pdf"}},
       "Not allowed to open path /home/ana/doc.pdf by the shell scope"},
      {&shell, "open", Json{{"path", "tel:+123"}}, "Not allowed to open path tel:+123 by the shell scope"},
      {&shell, "open", Json::object(),
       "invalid args `path` for command `open`: command open missing required key path"},
      {&shell, "execute", Json{{"program", "sh"}}, "Command plugin:shell|execute not found"},
      {&process, "exit", Json{{"code", 0}}, "Command plugin:process|exit not found"},
  };
  for (const Case& c : cases) {
    auto answer = call(*c.service, c.command, c.args);
    drain();
    ASSERT_TRUE(answer->answered) << c.args;
    // The reply is ok exactly when no refusal text is given, so a case cannot pass by failing for
    // a reason the table does not name.
    EXPECT_EQ(answer->ok, c.refusal == nullptr) << c.args << " " << answer->value;
    if (c.refusal) {
      EXPECT_EQ(answer->value, c.refusal);
    }
  }
  const auto launched = events();
  // Three cases have a null refusal, two from the opener and one from the shell. A fourth event
  // would mean that a refused target had been launched all the same.
  ASSERT_EQ(launched.size(), 3u);
  EXPECT_EQ(launched[0], (Json{{"launch", "opener"}, {"uri", "https://example.com/a"}, {"program", nullptr}}));
  EXPECT_EQ(launched[2]["program"], Json::array({"firefox"}));
}

}  // namespace
}  // namespace corvantis
