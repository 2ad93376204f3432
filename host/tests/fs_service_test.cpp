/*
 * Drives the file service as a page would: a request goes to a worker, the reply comes back
 * through a promise, and the test then looks at the disk. Paths are judged against a scope shared
 * with the fixture, so a test can widen it while the service is running. Two ways in are covered:
 * JSON arguments for most commands, and a raw body with headers for writes. Refusals are checked
 * for their exact text and for leaving nothing behind.
 */
#include "fs_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>

#include <sys/stat.h>

#include "support/test_home.h"
#include "worker_pool.h"

namespace corvantis {
namespace {
namespace fs = std::filesystem;

struct Answer {
  bool ok;
  Json value;
};

class FsServiceTest : public testing::Test {
 protected:
  // The directories come before the link, which sits in the data folder and cannot be created in
  // one that does not exist. The link gives the tests a path that looks inside the scope but leads
  // out of it.
  void SetUp() override {
    home_ = make_test_home("fs-svc");
    paths_ = test_app_paths(home_);
    fs::create_directories(paths_.webview_profile());
    fs::create_directories(home_ / "outside");
    fs::create_directory_symlink(home_ / "outside", paths_.data / "link-out");
    scope_ = std::make_shared<FsScope>(paths_);
    runtime_.workers = &workers_;
    service_ = std::make_unique<FsService>(scope_, runtime_);
  }
  // The service holds a pointer to the worker pool through the runtime, so it goes first, while
  // the pool is still alive.
  void TearDown() override {
    service_.reset();
    fs::remove_all(home_);
  }

  Answer call(const std::string& command, IpcRequest request) {
    // A promise can be moved but not copied, so it is shared with the reply callback, which may
    // outlive this function's own reference. A second reply to the same request would throw at
    // set_value.
    auto promise = std::make_shared<std::promise<Answer>>();
    auto future = promise->get_future();
    // The service gets the bare name as an argument, while the request keeps the full one, such as
    // plugin:fs|write_file.
    request.command = "plugin:fs|" + command;
    service_->handle(command, std::move(request), Reply(command, [promise](bool ok, Json value) {
                       promise->set_value({ok, std::move(value)});
                     }));
    // Blocks until the reply arrives, so a command that never answers hangs the test instead of
    // failing it.
    return future.get();
  }

  Answer call(const std::string& command, Json args) {
    IpcRequest request;
    request.args = std::move(args);
    return call(command, std::move(request));
  }

  // A raw write as the page sends it: bytes as the body, path and options in headers.
  Answer write(const std::string& header_path, std::string_view bytes, std::string options = "{}") {
    IpcRequest request;
    // Set even when there are no bytes, since an empty file is a valid write and differs from a
    // request without a body.
    request.has_body = true;
    request.body.assign(bytes.begin(), bytes.end());
    request.headers["path"] = header_path;
    request.headers["options"] = std::move(options);
    return call("write_file", std::move(request));
  }

  // Escapes every byte except ASCII letters, digits and - _ . so that slashes are encoded too: /a
  // b.pdf becomes %2Fa%20b.pdf. The loop variable is unsigned because isalnum is undefined for
  // negative values, which bytes of non-ASCII names could otherwise be.
  static std::string encode(const fs::path& p) {
    std::string out;
    for (unsigned char c : p.string()) {
      if (isalnum(c) || c == '-' || c == '_' || c == '.') {
        out.push_back(static_cast<char>(c));
      } else {
        // Room for the percent sign, two hex digits and the terminating NUL.
        char buf[4];
        snprintf(buf, sizeof buf, "%%%02X", c);
        out += buf;
      }
    }
    return out;
  }

  static std::string contents(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
  }

  fs::path home_;
  AppPaths paths_;
  std::shared_ptr<FsScope> scope_;
  WorkerPool workers_{2};
  HostRuntime runtime_;
  std::unique_ptr<FsService> service_;
};

TEST_F(FsServiceTest, WriteFileStoresExactlyTheBodyAndReplacesOldContent) {
  const fs::path target = paths_.data / "export.bin";
  // The explicit length keeps the NUL in the data: 4 + 3 + 4 bytes make 11. Code that treated the
  // body as a C string would store only the first four.
  const std::string bytes("%PDF\0\xff\x01 end", 11);
  // The old content is longer than the new, so a write that did not truncate would leave a visible
  // tail.
  std::ofstream(target) << "older and much longer content than the new one";
  Answer a = write(encode(target), bytes);
  ASSERT_TRUE(a.ok) << a.value;
  EXPECT_TRUE(a.value.is_null());
  EXPECT_EQ(contents(target), bytes);

  ASSERT_TRUE(write(encode(target), "+more", R"({"append":true})").ok);
  EXPECT_EQ(contents(target), bytes + "+more");
  // Exclusive creation fails because the file exists, and it must fail before truncating, as the
  // unchanged content shows.
  Answer exclusive = write(encode(target), "x", R"({"createNew":true})");
  EXPECT_FALSE(exclusive.ok);
  EXPECT_EQ(contents(target), bytes + "+more");
}

TEST_F(FsServiceTest, WriteFileReachesAPickedFileOutsideTheFolders) {
  const fs::path picked = home_ / "outside/Entrega ORD-1.pdf";
  EXPECT_FALSE(write(encode(picked), "pdf").ok);
  // The scope is the same object the service holds, so the permission counts from the next request
  // without rebuilding anything. The identical write was refused just before.
  scope_->allow_file(picked);
  Answer a = write(encode(picked), "pdf");
  ASSERT_TRUE(a.ok) << a.value;
  EXPECT_EQ(contents(picked), "pdf");
}

TEST_F(FsServiceTest, WriteFileRefusesWhatItMayNotWriteAndWritesNothing) {
  struct Case {
    std::string path_header;
    // Where the bytes would land if the check were missed. For the link and the climbing path that
    // is the resolved place outside, not the path as written.
    fs::path must_not_exist;
    std::string expected;
  };
  const fs::path outside = home_ / "outside/x.csv";
  const fs::path profile = paths_.webview_profile() / "x.csv";
  // Both disguised paths begin with the data folder as text, so a prefix comparison would let them
  // through. The refusal repeats the path as it was sent, not the resolved one. A trailing %00 is
  // refused as well, since cutting the path at the NUL would turn it into the valid a.csv.
  const std::vector<Case> cases = {
      {encode(outside), outside, "forbidden path: " + outside.string()},
      {encode(profile), profile, "forbidden path: " + profile.string()},
      {encode(paths_.data / "link-out/y.csv"), home_ / "outside/y.csv",
       "forbidden path: " + (paths_.data / "link-out/y.csv").string()},
      {encode(paths_.data / "../../../outside/x.csv"), outside,
       "forbidden path: " + (paths_.data / "../../../outside/x.csv").string()},
      {"%zz" + encode(paths_.data / "a.csv"), paths_.data / "a.csv",
       "invalid args `path` for command `write_file`: header `path` is not a URI-encoded path"},
      {encode(paths_.data / "a.csv") + "%00", paths_.data / "a.csv",
       "invalid args `path` for command `write_file`: header `path` is not a URI-encoded path"},
      {"relative.csv", paths_.data / "relative.csv", "path must be absolute: relative.csv"},
  };
  for (const Case& c : cases) {
    Answer a = write(c.path_header, "data");
    EXPECT_FALSE(a.ok) << c.path_header;
    EXPECT_EQ(a.value, c.expected);
    EXPECT_FALSE(fs::exists(c.must_not_exist)) << c.must_not_exist;
  }
}

TEST_F(FsServiceTest, WriteFileRefusesAMissingPathBodyOrBadOptions) {
  // The target lies inside the scope, so the errors below come from the malformed requests and not
  // from a forbidden path.
  const fs::path target = paths_.data / "a.csv";
  IpcRequest no_path;
  no_path.has_body = true;
  EXPECT_EQ(call("write_file", std::move(no_path)).value,
            "invalid args `path` for command `write_file`: missing header `path`");
  IpcRequest no_body;
  no_body.headers["path"] = encode(target);
  EXPECT_EQ(call("write_file", std::move(no_body)).value,
            "invalid args `data` for command `write_file`: the file's bytes must be sent as the request body");
  EXPECT_EQ(write(encode(target), "x", "{not json").value,
            "invalid args `options` for command `write_file`: header `options` is not JSON");
  EXPECT_EQ(write(encode(target), "x", R"({"baseDir":1})").value,
            "invalid args `options.baseDir` for command `write_file`: unknown field `baseDir`, expected one of "
            "`append`, `create`, `createNew`, `mode`");
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(FsServiceTest, ReadsListsAndCreatesWithinTheScope) {
  const fs::path folder = paths_.data / "exports";
  // Neither the exports folder nor a exists yet; the recursive option makes the missing parents
  // along with b.
  Answer mk = call("mkdir", Json{{"path", (folder / "a/b").string()}, {"options", {{"recursive", true}}}});
  ASSERT_TRUE(mk.ok) << mk.value;
  std::ofstream(folder / "list.txt") << "one\r\ntwo\nthree";

  EXPECT_EQ(call("exists", Json{{"path", (folder / "list.txt").string()}}).value, true);
  EXPECT_EQ(call("exists", Json{{"path", (folder / "none.txt").string()}}).value, false);
  EXPECT_EQ(call("read_text_file", Json{{"path", (folder / "list.txt").string()}}).value, "one\r\ntwo\nthree");
  const Json bytes = call("read_file", Json{{"path", (folder / "list.txt").string()}}).value;
  // The bytes come back as a binary JSON value rather than an array of numbers, so the test asks
  // for that type before comparing.
  ASSERT_TRUE(bytes.is_binary()) << bytes;
  const std::string text = "one\r\ntwo\nthree";
  EXPECT_EQ(bytes.get_binary(), std::vector<std::uint8_t>(text.begin(), text.end()));
  Answer dir = call("read_dir", Json{{"path", folder.string()}});
  ASSERT_TRUE(dir.ok) << dir.value;
  // The two entries are the folder a and list.txt. The listing does not descend, so b is not
  // counted, and h.txt is created only later.
  EXPECT_EQ(dir.value.size(), 2u);

  Answer rid = call("read_text_file_lines", Json{{"path", (folder / "list.txt").string()}});
  ASSERT_TRUE(rid.ok) << rid.value;
  std::vector<Json> lines;
  // Three lines need four calls: the fourth returns null to mark the end. The lines lose their CR
  // LF or LF, whereas the whole-file read above keeps them.
  for (int i = 0; i < 4; ++i) lines.push_back(call("read_text_file_lines_next", Json{{"rid", rid.value}}).value);
  EXPECT_EQ(lines, (std::vector<Json>{"one", "two", "three", nullptr}));
  EXPECT_FALSE(call("read_text_file_lines_next", Json{{"rid", rid.value}}).ok);  // closed at the end

  Answer handle =
      call("open", Json{{"path", (folder / "h.txt").string()}, {"options", {{"write", true}, {"create", true}}}});
  ASSERT_TRUE(handle.ok) << handle.value;
  IpcRequest chunk;
  chunk.has_body = true;
  chunk.body = {'a', 'b'};
  // The body is taken up by the bytes to write, so the handle number travels in a header as text.
  chunk.headers["rid"] = handle.value.dump();
  EXPECT_EQ(call("write", std::move(chunk)).value, 2);
  // The handle is still open here, so the written bytes must already have reached the file without
  // waiting for a close.
  EXPECT_EQ(contents(folder / "h.txt"), "ab");
}

TEST_F(FsServiceTest, JsonCommandsRefuseOutsidePathsAndBadArguments) {
  const std::string outside = (home_ / "outside").string();
  const std::string profile = paths_.webview_profile().string();
  // Even exists is refused outside the scope, so its answer cannot tell a page what is there. The
  // profile lies within the app's own folders but is closed to reading, listing and opening.
  const std::pair<std::string, Json> refused[] = {
      {"exists", Json{{"path", outside}}},
      {"read_dir", Json{{"path", outside}}},
      {"read_dir", Json{{"path", profile}}},
      {"read_text_file", Json{{"path", profile + "/Cookies"}}},
      {"mkdir", Json{{"path", outside + "/new"}}},
      {"open", Json{{"path", profile + "/x"}, {"options", {{"write", true}, {"create", true}}}}},
  };
  for (const auto& [command, args] : refused) {
    Answer a = call(command, args);
    EXPECT_FALSE(a.ok) << command << " " << args;
    EXPECT_TRUE(a.value.get<std::string>().starts_with("forbidden path: ")) << a.value;
  }
  EXPECT_FALSE(fs::exists(home_ / "outside/new"));
  EXPECT_FALSE(fs::exists(paths_.webview_profile() / "x"));

  EXPECT_EQ(call("exists", Json::object()).value,
            "invalid args `path` for command `exists`: command exists missing required key path");
  EXPECT_EQ(call("exists", Json{{"path", 7}}).value,
            "invalid args `path` for command `exists`: invalid type: integer `7`, expected a string");
  // The answer names the unknown field and says nothing of the path, so argument names are checked
  // before the path is judged.
  EXPECT_EQ(call("read_dir", Json{{"path", "/"}, {"recursive", true}}).value,
            "invalid args `recursive` for command `read_dir`: unknown field `recursive`, expected one of `path`, "
            "`options`");
  EXPECT_EQ(call("remove", Json{{"path", "/"}}).value, "Command plugin:fs|remove not found");
}

// A FIFO (or any other special file) in the app's folder never holds a worker: it is refused
// at once, for every command that opens a file.
TEST_F(FsServiceTest, RefusesSpecialFilesWithoutWaiting) {
  const fs::path fifo = paths_.data / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string refusal = "failed to open " + fifo.string() + ": not a regular file";
  const Json path_args{{"path", fifo.string()}};
  // Opening a FIFO for reading normally waits for a writer. There is none here, and with two
  // workers in the pool two such waits would leave no one to serve the next request.
  for (const char* command : {"read_file", "read_text_file", "read_text_file_lines"}) {
    EXPECT_EQ(call(command, path_args).value, refusal) << command;
  }
  EXPECT_EQ(call("open", Json{{"path", fifo.string()}, {"options", {{"read", true}}}}).value, refusal);
  // Opened for writing with nobody reading, a FIFO refuses at once as well.
  const Answer write_answer = write(encode(fifo), "x");
  EXPECT_FALSE(write_answer.ok);
  // This is the system's own error for a non-blocking open of a FIFO without a reader, so the text
  // differs from the refusal used for reading.
  EXPECT_EQ(write_answer.value, "failed to open " + fifo.string() + ": No such device or address");
  // Every worker is still free.
  EXPECT_EQ(call("exists", path_args).value, true);
}

}  // namespace
}  // namespace corvantis
