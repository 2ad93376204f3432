/*
 * Checks how revealing a file is divided between threads: the lookup waits for a worker, the
 * desktop is called from the window's thread, and a relative path is refused at once. The test
 * plays the window's thread, so posted functions only pile up in a queue until
 * run_window_until_answered() runs them. One mutex guards both the queue and the answers, and one
 * condition variable reports a change to either.
 */
#include "launch_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>

#include "app_paths.h"
#include "support/scripted_desktop.h"
#include "support/test_home.h"
#include "worker_pool.h"

namespace corvantis {
namespace {
namespace fs = std::filesystem;

// Filled in by the reply callback, perhaps on another thread, so it is read under the fixture's
// mutex until `answered` is known to be true.
struct Answer {
  bool answered = false;
  bool ok = false;
  Json value;
};

// The opener with a one-thread pool and a window thread played by the test: work posted to
// the window waits until the test runs it.
class RevealTest : public testing::Test {
 protected:
  void SetUp() override {
    home_ = make_test_home("reveal");
    paths_ = test_app_paths(home_);
    // The runtime stores plain pointers to fixture members, which therefore have to outlive the
    // opener's use of them.
    runtime_.paths = &paths_;
    runtime_.workers = &pool_;
    runtime_.post_to_main = [this](std::function<void()> fn) {
      std::lock_guard lock(mutex_);
      window_work_.push_back(std::move(fn));
      changed_.notify_all();
    };
    desktop_ = std::make_unique<ScriptedDesktop>(Json::array(), runtime_.post_to_main, events_);
    opener_ = std::make_unique<OpenerService>(*desktop_, runtime_, std::make_shared<FsScope>(paths_));
    fs::create_directories(paths_.data);
  }
  void TearDown() override { fs::remove_all(home_); }

  // Returns without waiting. The callback shares ownership of the answer, so a late reply still
  // has a valid object to write to.
  std::shared_ptr<Answer> reveal(const std::string& path) {
    auto answer = std::make_shared<Answer>();
    IpcRequest request;
    request.args = Json{{"path", path}};
    opener_->handle("reveal_item_in_dir", std::move(request),
                    Reply("reveal_item_in_dir", [this, answer](bool ok, Json value) {
                      std::lock_guard lock(mutex_);
                      *answer = {true, ok, std::move(value)};
                      changed_.notify_all();
                    }));
    return answer;
  }

  bool answered(const std::shared_ptr<Answer>& answer) {
    std::lock_guard lock(mutex_);
    return answer->answered;
  }

  // Runs the window's work until every answer is in, for at most five seconds.
  void run_window_until_answered(const std::vector<std::shared_ptr<Answer>>& answers) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::unique_lock lock(mutex_);
    for (;;) {
      while (!window_work_.empty()) {
        auto fn = std::move(window_work_.front());
        window_work_.pop_front();
        // Released while the function runs, because it may send a reply and the reply callback
        // takes this same mutex. Holding it here would deadlock.
        lock.unlock();
        fn();
        lock.lock();
      }
      if (std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a->answered; })) return;
      // The deadline is fixed at the start, so wake-ups do not extend it. A timeout returns
      // without a failure of its own and leaves that to the expectations of the caller.
      if (changed_.wait_until(lock, until) == std::cv_status::timeout) return;
    }
  }

  fs::path home_;
  AppPaths paths_;
  HostRuntime runtime_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> window_work_;
  std::ostringstream events_;
  std::unique_ptr<ScriptedDesktop> desktop_;
  std::unique_ptr<OpenerService> opener_;
  WorkerPool pool_{1};  // last, so it drains before the rest goes
};

TEST_F(RevealTest, LooksForTheItemOnAWorkerAndShowsItFromTheWindowsThread) {
  const fs::path present = paths_.data / "Entrega ORD-1.pdf";
  std::ofstream(present) << "%PDF";
  const fs::path outside = home_ / "secret.pdf";  // exists, but outside what the file commands reach
  std::ofstream(outside) << "%PDF";
  std::promise<void> gate;
  // With the only worker held here, the lookups queue up behind it, so the checks for missing
  // answers do not depend on timing.
  pool_.post([held = gate.get_future().share()] { held.wait(); });  // the worker is busy

  auto shown = reveal(present.string());
  auto missing = reveal((paths_.data / "none.pdf").string());
  auto hidden = reveal(outside.string());
  auto relative = reveal("none.pdf");
  EXPECT_FALSE(answered(shown));
  EXPECT_FALSE(answered(missing));
  EXPECT_TRUE(answered(relative));  // refused without touching the disk

  gate.set_value();
  run_window_until_answered({shown, missing, hidden});
  EXPECT_TRUE(shown->ok) << shown->value;
  EXPECT_TRUE(shown->value.is_null());
  EXPECT_EQ(missing->value, "cannot reveal " + (paths_.data / "none.pdf").string() + ": no such file or folder");
  EXPECT_FALSE(hidden->ok);
  // The file exists, yet the text is the scope's refusal and not the one for a missing file.
  EXPECT_EQ(hidden->value, forbidden_path(outside.string()));
  EXPECT_EQ(relative->value, "cannot reveal none.pdf: no such file or folder");
  const std::string shown_event = events_.str();
  ASSERT_TRUE(shown_event.starts_with("@@desktop ")) << shown_event;
  // 10 is the length of the prefix checked above; the JSON starts right after it.
  EXPECT_EQ(Json::parse(shown_event.substr(10)), (Json{{"launch", "reveal"}, {"uri", present.string()}}));
  // A single line means a single event, so neither the missing nor the forbidden item reached the
  // desktop.
  EXPECT_EQ(std::count(shown_event.begin(), shown_event.end(), '\n'), 1);
}

}  // namespace
}  // namespace corvantis
