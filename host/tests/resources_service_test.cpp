/*
 * Checks that `resources` can close what `fs` has opened, and that a closed id is of no further
 * use to either service. The fixture builds the services on a real two-thread pool, and call()
 * turns each asynchronous command into a blocking one. An id returned by `open` or
 * `read_text_file_lines` travels through the later commands as `rid` until `close` ends it.
 */
#include "resources_service.h"

#include <sstream>

#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "app_paths.h"
#include "native_services.h"
#include "support/scripted_desktop.h"
#include "support/test_home.h"
#include "worker_pool.h"

namespace corvantis {
namespace {
namespace fs = std::filesystem;

struct Answer {
  bool ok;
  Json value;
};

// `fs` and `resources` as the host registers them, sharing one table of open files.
class ResourcesServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    home_ = make_test_home("res-svc");
    paths_ = test_app_paths(home_);
    fs::create_directories(paths_.data);
    runtime_.workers = &workers_;
    runtime_.paths = &paths_;
    desktop_ = std::make_unique<ScriptedDesktop>(
        Json::array(), [](std::function<void()>) {}, events_);
    services_ = std::make_unique<NativeServices>(runtime_, *desktop_);
    // Borrowed from `services_`, which stays the owner. A missing service shows up as null and
    // stops the test at the assertion below.
    fs_ = services_->find("fs");
    resources_ = services_->find("resources");
    ASSERT_TRUE(fs_ && resources_);
  }
  void TearDown() override {
    // Ends the services before their folders are removed. `fs_` and `resources_` point into them
    // and must not be used after this.
    services_.reset();
    fs::remove_all(home_);
  }

  static Answer call(Service& service, const std::string& command, IpcRequest request) {
    // A promise can only be moved, so it is held through a shared_ptr that a copyable callback can
    // capture. A second answer would make set_value() throw.
    auto promise = std::make_shared<std::promise<Answer>>();
    auto future = promise->get_future();
    service.handle(command, std::move(request), Reply(command, [promise](bool ok, Json value) {
                     promise->set_value({ok, std::move(value)});
                   }));
    // Blocks without a time limit, so a command that never answers hangs the test instead of
    // failing it.
    return future.get();
  }
  static Answer call(Service& service, const std::string& command, Json args) {
    IpcRequest request;
    request.args = std::move(args);
    return call(service, command, std::move(request));
  }
  // Appends one byte through an open handle. The body is taken up by raw bytes, so the id goes in
  // a header, written as JSON text.
  Answer write(const Json& rid) {
    IpcRequest chunk;
    chunk.has_body = true;
    chunk.body = {'x'};
    chunk.headers["rid"] = rid.dump();
    return call(*fs_, "write", std::move(chunk));
  }

  fs::path home_;
  AppPaths paths_;
  WorkerPool workers_{2};
  HostRuntime runtime_;
  std::ostringstream events_;
  std::unique_ptr<ScriptedDesktop> desktop_;
  std::unique_ptr<NativeServices> services_;
  Service* fs_ = nullptr;
  Service* resources_ = nullptr;
};

TEST_F(ResourcesServiceTest, CloseEndsAnOpenFileOrLineReaderOnce) {
  const fs::path file = paths_.data / "h.txt";
  std::ofstream(file) << "one\ntwo\n";
  // Opened for appending, so the later write lands after the two lines and the file ends as one,
  // two, x.
  Answer handle = call(*fs_, "open", Json{{"path", file.string()}, {"options", {{"append", true}}}});
  Answer reader = call(*fs_, "read_text_file_lines", Json{{"path", file.string()}});
  ASSERT_TRUE(handle.ok && reader.ok) << handle.value << reader.value;
  ASSERT_TRUE(write(handle.value).ok);
  // The line comes back without its line break.
  EXPECT_EQ(call(*fs_, "read_text_file_lines_next", Json{{"rid", reader.value}}).value, "one");

  // Handles and line readers are closed by the same command. The second close must fail, which
  // shows that the first one really removed the id.
  for (const Json& rid : {handle.value, reader.value}) {
    Answer closed = call(*resources_, "close", Json{{"rid", rid}});
    ASSERT_TRUE(closed.ok) << closed.value.dump();
    EXPECT_TRUE(closed.value.is_null());
    const std::string gone = "resource id " + rid.dump() + " is invalid";
    EXPECT_EQ(call(*resources_, "close", Json{{"rid", rid}}).value, gone);
  }
  // The commands that used the ids now fail with the same text as a repeated close.
  EXPECT_EQ(write(handle.value).value, "resource id " + handle.value.dump() + " is invalid");
  EXPECT_EQ(call(*fs_, "read_text_file_lines_next", Json{{"rid", reader.value}}).value,
            "resource id " + reader.value.dump() + " is invalid");
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "one\ntwo\nx");
}

TEST_F(ResourcesServiceTest, ClosedHandlesMakeRoomForNewOnes) {
  const fs::path file = paths_.data / "many.txt";
  std::ofstream(file) << "x";
  const Json args{{"path", file.string()}};
  std::vector<Json> rids;
  // Opening one file again and again takes a new place each time, so a single file is enough to
  // fill the table.
  for (std::size_t i = 0; i < OpenFiles::kMax; ++i) rids.push_back(call(*fs_, "open", args).value);
  EXPECT_EQ(call(*fs_, "open", args).value, "too many open files: at most 64 at once");
  // Index 7 lies in the middle, so room must come back whichever handle is closed, not just the
  // last one.
  ASSERT_TRUE(call(*resources_, "close", Json{{"rid", rids[7]}}).ok);
  EXPECT_TRUE(call(*fs_, "open", args).ok);
}

TEST_F(ResourcesServiceTest, RefusesBadArgumentsAndOtherCommands) {
  // Zero and negative numbers are no valid ids, and an unknown field is refused even when `rid`
  // itself has a valid form.
  const std::pair<std::string, Json> cases[] = {
      {"close", Json::object()},
      {"close", Json{{"rid", "1"}}},
      {"close", Json{{"rid", 0}}},
      {"close", Json{{"rid", -3}}},
      {"close", Json{{"rid", 1}, {"force", true}}},
      {"free", Json{{"rid", 1}}},
  };
  // Matched to `cases` by index. Both lists must keep the same order and length, since the loop
  // counts over `cases` and would read past the end of a shorter list here.
  const char* texts[] = {
      "invalid args `rid` for command `close`: command close missing required key rid",
      "invalid args `rid` for command `close`: invalid type: string \"1\", expected a resource id",
      "invalid args `rid` for command `close`: invalid type: integer `0`, expected a resource id",
      "invalid args `rid` for command `close`: invalid type: integer `-3`, expected a resource id",
      "invalid args `force` for command `close`: unknown field `force`, expected one of `rid`",
      "Command plugin:resources|free not found",
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Answer a = call(*resources_, cases[i].first, cases[i].second);
    EXPECT_FALSE(a.ok) << cases[i].second;
    EXPECT_EQ(a.value, texts[i]) << cases[i].second;
  }
}

}  // namespace
}  // namespace corvantis
