/*
 * Drives the host's message path from the raw text a page sends to the one answer it gets back,
 * and checks the helpers around that path, from Base64 and origins to the worker pool. Most
 * message tests go through send(), which builds a new router and channel for each call over the
 * fixture's registry, service and log. Success comes back under the message's callback id and
 * failure under its error id, so tests compare the id as well as the text. The echo service keeps
 * the last request it received, which lets a test show that a rejected message never got as far as
 * a handler.
 */
#include <atomic>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <future>

#include "ipc.h"
#include "ipc_channel.h"
#include "page_bytes.h"
#include "worker_pool.h"

namespace corvantis {
namespace {

// 32 lower-case hex digits, the same form that make_invoke_key() is expected to give.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// One delivery to the page. With a message from invoke(), id 11 means the command was resolved and
// id 22 that it was rejected.
struct Answer {
  std::uint32_t id;
  Json value;
};

// Records what a service receives and answers it with its command name.
class EchoService : public Service {
 public:
  // The handlers capture `this`, so the object has to stay at one address while it can be called.
  // Handing the registry a unique_ptr moves the pointer and leaves the object where it is.
  explicit EchoService(std::string_view name)
      : Service(name, {
                          {"write_file", echo("write_file")},
                          {"exists", echo("exists")},
                          {"read_file", echo("read_file")},
                          {"throw",
                           [this](IpcRequest r, Reply) {
                             // Stored before the throw, so the request is on record even though
                             // the command fails.
                             last = std::move(r);
                             throw std::runtime_error("service fault");
                           }},
                          {"silent", [this](IpcRequest r, Reply) { last = std::move(r); }},  // drops the reply
                      }) {}
  // Empty until a handler has run, so an empty value after a send() means that the message was
  // stopped on its way.
  std::optional<IpcRequest> last;

 private:
  // The lambda copies the view and not its characters, so `command` must refer to text that
  // outlives the handler. The string literals passed by the constructor do.
  Handler echo(std::string_view command) {
    return [this, command](IpcRequest request, Reply reply) {
      last = std::move(request);
      reply.resolve(std::string(command));
      // The reply is already settled here, so this call must have no effect. If it came through,
      // tests that expect a single answer would see a second one under the error id.
      reply.reject("second answer");
    };
  }
};

// Grants every command to a local request and none to a request from elsewhere: the decision rests
// on `local` alone and ignores the command name.
class AllowAll : public PermissionGrant {
 public:
  bool allows(const IpcRequest& r) const override { return r.local; }
};

// Registry, service and log last for the whole test, so a second send() still finds what the first
// one left in `echo->last` and in the log. Router and channel are new each time.
class Channel : public ::testing::Test {
 protected:
  Channel() {
    auto svc = std::make_unique<EchoService>("fs");
    // Taken before the move, because `svc` is null afterwards and the registry owns the service
    // from then on.
    echo = svc.get();
    services.add(std::move(svc));
  }

  // Sends a message and returns the answers it produced.
  std::vector<Answer> send(const Json& message, std::optional<std::string> body = std::nullopt,
                           const PermissionGrant* grant = nullptr,
                           std::string page = "corvantis://localhost/index.html", ChannelLimits limits = {}) {
    // Used when the caller passes no grant. Service commands are then refused, while a host
    // command such as greet still answers, so the greet tests need no grant.
    DenyAllGrant deny;
    IpcRouter router(services, grant ? *grant : deny, dispatch_host_command);
    IpcChannel channel(kKey, {"corvantis://localhost"}, router, log, limits);
    std::vector<Answer> answers;
    std::optional<std::string_view> view;
    // The view points into the parameter `body`, which lives until send() returns. Without a body
    // it stays nullopt, which differs from a body with empty text.
    if (body) view = *body;
    // A JSON string is sent as its bare content and any other value is serialised first. Json("not
    // json {") therefore reaches the channel as broken text; dump() would have put it in quotes
    // and made it valid JSON.
    channel.receive(message.is_string() ? message.get<std::string>() : message.dump(), view, page, "main",
                    [&](std::uint32_t id, const Json& v) {
                      // Writes to a vector local to send(), so only answers that arrive before
                      // receive() returns are counted, and the callback must not run later.
                      answers.push_back({id, v});
                    });
    return answers;
  }

  // Builds a message with usable key, ids and arguments, so a test can spoil one field and know
  // that the outcome comes from that field.
  static Json invoke(std::string cmd, Json args = Json::object()) {
    return {{"key", kKey}, {"cmd", std::move(cmd)}, {"callback", 11}, {"error", 22}, {"args", std::move(args)}};
  }

  ServiceRegistry services;
  // Not owned: it points into `services` and is valid as long as the fixture.
  EchoService* echo = nullptr;
  std::ostringstream log;
};

struct CommandCase {
  const char* name;
  const char* cmd;
  Json args;
  bool ok;
  const char* text;  // exact answer, or a part of it when `ok`
};

class Commands : public Channel, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, AreAnsweredOnceWithTheExpectedText) {
  const CommandCase& c = GetParam();
  auto answers = send(invoke(c.cmd, c.args));
  ASSERT_EQ(answers.size(), 1u);
  // The id is checked before the text, because a greeting sent under the error id would run the
  // wrong callback in the page.
  EXPECT_EQ(answers[0].id, c.ok ? 11u : 22u);
  ASSERT_TRUE(answers[0].value.is_string());
  std::string text = answers[0].value.get<std::string>();
  if (c.ok) {
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
  } else {
    EXPECT_EQ(text, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dispatcher, Commands,
    ::testing::Values(
        CommandCase{"GreetWithName", "greet", {{"name", "Ana"}}, true, "Ana"},
        CommandCase{"GreetWithUnicodeName", "greet", {{"name", "Jos\xC3\xA9"}}, true, "Jos\xC3\xA9"},
        CommandCase{"GreetWithoutName", "greet", Json::object(), false,
                    "invalid args `name` for command `greet`: command greet missing required key name"},
        CommandCase{"GreetWithNumber",
                    "greet",
                    {{"name", 42}},
                    false,
                    "invalid args `name` for command `greet`: invalid type: integer `42`, expected a string"},
        CommandCase{"GreetWithNull",
                    "greet",
                    {{"name", nullptr}},
                    false,
                    "invalid args `name` for command `greet`: invalid type: null, expected a string"},
        CommandCase{"OtherLetterCase", "Greet", {{"name", "Ana"}}, false, "Command Greet not found"},
        CommandCase{"UnknownName", "delete_everything", Json::object(), false, "Command delete_everything not found"},
        CommandCase{"ServiceWithoutGrant", "plugin:fs|write_file", Json::object(), false,
                    "Command plugin:fs|write_file not allowed by ACL"},
        CommandCase{"ProcessExitWithoutGrant",
                    "plugin:process|exit",
                    {{"code", 0}},
                    false,
                    "Command plugin:process|exit not allowed by ACL"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key mismatch ends in silence and not in a rejection, although the message carries a usable
// error id.
TEST_F(Channel, WrongOrMissingKeyGetsNoAnswerAndLogsBothKeys) {
  Json wrong = invoke("greet", {{"name", "Ana"}});
  wrong["key"] = "not-the-key";
  EXPECT_TRUE(send(wrong).empty());
  EXPECT_NE(log.str().find(std::string("expected `") + kKey + "`, received `not-the-key`"), std::string::npos)
      << log.str();

  Json missing = invoke("greet", {{"name", "Ana"}});
  missing.erase("key");
  EXPECT_TRUE(send(missing).empty());
  // The log still holds the line of the first message, so this looks for a text that only the
  // second one should cause.
  EXPECT_NE(log.str().find("received `<none>`"), std::string::npos) << log.str();
}

// None of these offers a usable pair of ids: the first is not JSON, the second is an array, the
// third has no ids and the fourth has a negative callback. The last is dropped even though its
// error id 2 would be valid on its own.
TEST_F(Channel, UnanswerableMessagesAreDroppedWithALogLine) {
  for (Json bad : {Json("not json {"), Json("[1,2]"), Json{{"key", kKey}, {"cmd", "greet"}},
                   Json{{"key", kKey}, {"cmd", "greet"}, {"callback", -1}, {"error", 2}}}) {
    // Cleared for each case, or the line logged for an earlier message would satisfy the check for
    // a later one.
    log.str("");
    EXPECT_TRUE(send(bad).empty()) << bad.dump();
    EXPECT_NE(log.str().find("dropped"), std::string::npos) << bad.dump();
  }
}

struct MalformedCase {
  const char* name;
  Json message;
  const char* text;
};

class Malformed : public Channel, public ::testing::WithParamInterface<MalformedCase> {};

// Unlike the messages that are dropped, these carry two usable ids, so the fault is reported to
// the page under the error id.
TEST_P(Malformed, IsRejectedWithAClearText) {
  auto answers = send(GetParam().message);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].id, 22u);
  EXPECT_EQ(answers[0].value, GetParam().text);
}

// Takes `base` by value, so each case changes its own copy and kBase stays as it is.
Json with(Json base, const char* field, Json value) {
  base[field] = std::move(value);
  return base;
}

// Has no `args`, which is no fault in itself: the TextHeader case is built on it and is rejected
// for its header alone.
const Json kBase{{"key", kKey}, {"cmd", "greet"}, {"callback", 11}, {"error", 22}};

// The first two texts name no command, since `cmd` itself could not be read. Once it is valid,
// faults in `args` or a header are reported with the command name.
INSTANTIATE_TEST_SUITE_P(
    Messages, Malformed,
    ::testing::Values(MalformedCase{"MissingCmd", Json{{"key", kKey}, {"callback", 11}, {"error", 22}},
                                    "invalid IPC message: `cmd` must be a non-empty text"},
                      MalformedCase{"NumberCmd", with(kBase, "cmd", 5),
                                    "invalid IPC message: `cmd` must be a non-empty text"},
                      MalformedCase{"ArrayArgs", with(kBase, "args", Json::array({1})),
                                    "invalid IPC message for command greet: `args` must be an object"},
                      MalformedCase{"TextHeader", with(kBase, "headers", Json{{"path", 1}}),
                                    "invalid IPC message for command greet: header `path` must be a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Channel, DeeplyNestedArgsAreRejected) {
  Json deep = Json::object();
  // Each pass wraps the previous value in one more object. The result is 200 objects around the
  // empty one, well past the limit of 128 levels.
  for (int i = 0; i < 200; ++i) deep = Json{{"a", std::move(deep)}};
  auto answers = send(invoke("greet", deep));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].value, "invalid IPC message for command greet: `args` nest deeper than 128 levels");
}

TEST_F(Channel, OversizedBodyIsRejectedBeforeAnyServiceSeesIt) {
  // With this grant in place, the size limit is the only reason left to refuse the call.
  AllowAll grant;
  ChannelLimits limits;
  // The limit counts decoded bytes, not Base64 characters: the 12 characters below have no padding
  // and give 12 / 4 * 3 = 9 bytes, one too many.
  limits.max_body_bytes = 8;
  auto answers =
      send(invoke("plugin:fs|write_file"), "QUFBQUFBQUFB" /* 9 bytes */, &grant, "corvantis://localhost/", limits);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].value,
            "invalid IPC message for command plugin:fs|write_file: body of 9 bytes exceeds the limit of 8 bytes");
  EXPECT_FALSE(echo->last.has_value());
}

// One text has a character outside the alphabet, the others a length that is no multiple of four.
// A size worked out as length / 4 * 3 minus the padding would be 0 - 1 for a single `=`, which
// wraps in unsigned 64-bit arithmetic and would turn up as a size error instead.
TEST_F(Channel, BodyThatIsNotBase64IsRejected) {
  AllowAll grant;
  // Padding alone must not pass for a body of 2^64 - 1 bytes.
  for (const char* body : {"AAE*", "=", "==", "A=", "==="}) {
    auto answers = send(invoke("plugin:fs|write_file"), body, &grant);
    ASSERT_EQ(answers.size(), 1u) << body;
    EXPECT_EQ(answers[0].value, "invalid IPC message for command plugin:fs|write_file: the body is not valid Base64")
        << body;
  }
  EXPECT_FALSE(echo->last.has_value());
}

// The raw string literal keeps the backslashes, so the channel sees the escapes as a page would
// send them. The high half before `b` and the low half before `c` have no partner. The two after
// `c` form a pair: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
TEST_F(Channel, HalfASurrogatePairIsReadAsTheReplacementCharacter) {
  // As JSON.stringify writes a string holding a lone surrogate.
  const std::string text =
      std::string(R"({"key":")") + kKey +
      R"(","cmd":"greet","callback":1,"error":2,"args":{"name":"a\ud800b\udc00c\ud83d\ude00\\ud800"}})";
  DenyAllGrant deny;
  IpcRouter router(services, deny, dispatch_host_command);
  IpcChannel channel(kKey, {"corvantis://localhost"}, router, log);
  std::vector<Answer> answers;
  channel.receive(text, std::nullopt, "corvantis://localhost/index.html", "main", [&](std::uint32_t id, const Json& v) {
    answers.push_back({id, v});
  });
  ASSERT_EQ(answers.size(), 1u) << log.str();
  EXPECT_EQ(answers[0].id, 1u);
  // Lone halves become U+FFFD; a whole pair and an escaped backslash stay as they were.
  EXPECT_EQ(answers[0].value, "Hello, a\uFFFDb\uFFFDc\U0001F600\\ud800! Greetings from the Corvantis host.");
}

// nullopt means that the text is refused, while an empty vector is the valid result for the empty
// text.
struct Base64Case {
  const char* text;
  std::optional<std::vector<std::uint8_t>> bytes;
};

class Base64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64, DecodesStrictly) { EXPECT_EQ(base64_decode(GetParam().text), GetParam().bytes); }

using Bytes = std::vector<std::uint8_t>;
// `+/+/` holds the values 62, 63, 62, 63, whose 24 bits split into FB FF BF. `AB==` has a valid
// length and alphabet but is refused: `B` is 1, so the four bits left over after the single byte
// are not zero. Missing padding, padding before the end, a line break and the URL alphabet are
// refused too.
INSTANTIATE_TEST_SUITE_P(Texts, Base64,
                         ::testing::Values(Base64Case{"", Bytes{}}, Base64Case{"AA==", Bytes{0}},
                                           Base64Case{"AAE=", Bytes{0, 1}}, Base64Case{"AAEC", Bytes{0, 1, 2}},
                                           Base64Case{"+/+/", Bytes{0xFB, 0xFF, 0xBF}}, Base64Case{"AAE", std::nullopt},
                                           Base64Case{"AA=A", std::nullopt}, Base64Case{"AA==AAAA", std::nullopt},
                                           Base64Case{"AB==", std::nullopt}, Base64Case{"A\nAA", std::nullopt},
                                           Base64Case{"AA-_", std::nullopt}));

// The name alone is longer than the 64 bytes allowed for the whole message. Such a message gets no
// answer, whereas a body over its own limit is rejected under the error id.
TEST_F(Channel, OversizedMessageIsDropped) {
  ChannelLimits limits;
  limits.max_message_bytes = 64;
  EXPECT_TRUE(
      send(invoke("greet", {{"name", std::string(100, 'x')}}), std::nullopt, nullptr, "corvantis://localhost/", limits)
          .empty());
  EXPECT_NE(log.str().find("exceed the limit of 64 bytes"), std::string::npos);
}

TEST_F(Channel, ServiceGetsTheWholeRequest) {
  AllowAll grant;
  Json message = invoke("plugin:fs|write_file");
  message["headers"] = {{"Path", "%2Ftmp%2Fa.pdf"}, {"options", "{}"}};
  auto answers = send(message, "AAEC/w==", &grant);
  ASSERT_EQ(answers.size(), 1u) << "answered once although the service tried twice";
  EXPECT_EQ(answers[0].id, 11u);
  EXPECT_EQ(answers[0].value, "write_file");
  ASSERT_TRUE(echo->last);
  // Sent as `Path` and found in lower case, so services look headers up by lower-case names. The
  // value arrives still percent-encoded.
  EXPECT_EQ(echo->last->headers.at("path"), "%2Ftmp%2Fa.pdf");
  // `AAEC` gives 0, 1, 2, and `/w==` gives the single byte 255.
  EXPECT_EQ(echo->last->body, (std::vector<std::uint8_t>{0, 1, 2, 255}));
  EXPECT_TRUE(echo->last->has_body);
  EXPECT_EQ(echo->last->window_label, "main");
  EXPECT_EQ(echo->last->origin, "corvantis://localhost");
  EXPECT_TRUE(echo->last->local);
}

TEST_F(Channel, PageFromAnotherOriginIsNotLocal) {
  AllowAll grant;  // allows local pages only
  auto answers = send(invoke("plugin:fs|exists"), std::nullopt, &grant, "https://example.com/x");
  ASSERT_EQ(answers.size(), 1u);
  // The text is the same as for a command without a grant, so the page does not learn that its
  // origin was the reason.
  EXPECT_EQ(answers[0].value, "Command plugin:fs|exists not allowed by ACL");
}

TEST_F(Channel, FaultsInsideAServiceBecomeRejections) {
  AllowAll grant;
  auto thrown = send(invoke("plugin:fs|throw"), std::nullopt, &grant);
  ASSERT_EQ(thrown.size(), 1u);
  // The text of the exception becomes the rejection, with no prefix added.
  EXPECT_EQ(thrown[0].value, "service fault");

  // The handler returns without using its reply. The call must still be rejected, or the page
  // would wait for an answer that never comes.
  auto dropped = send(invoke("plugin:fs|silent"), std::nullopt, &grant);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].id, 22u);
  EXPECT_EQ(dropped[0].value, "Command plugin:fs|silent ended without an answer");

  // A service that does not exist is reported as a command not found, even under a grant that
  // would let the request pass.
  auto unknown_service = send(invoke("plugin:tray|new"), std::nullopt, &grant);
  ASSERT_EQ(unknown_service.size(), 1u);
  EXPECT_EQ(unknown_service[0].value, "Command plugin:tray|new not found");
}

// 64 tasks race to settle copies of one reply, the odd ones resolving and the even ones rejecting.
// Which of them wins is open, so only the number of deliveries is checked.
TEST(ReplyAcrossThreads, IsDeliveredExactlyOnce) {
  std::atomic<int> calls{0};
  {
    Reply reply("greet", [&](bool, Json) { calls++; });
    // Declared after `reply` and so destroyed first. Its destructor runs the posted tasks to the
    // end before the block closes and `calls` is read.
    WorkerPool pool(8);
    for (int i = 0; i < 64; ++i) pool.post([reply, i] { i % 2 ? reply.resolve(i) : reply.reject("x"); });
  }
  EXPECT_EQ(calls.load(), 1);
}

TEST(Registry, KeepsOrderAndRefusesDuplicates) {
  ServiceRegistry registry;
  for (const char* name : {"opener", "dialog", "fs", "shell", "process"})
    registry.add(std::make_unique<EchoService>(name));
  // The names come back in the order of the add() calls; an alphabetical list would begin with
  // dialog.
  EXPECT_EQ(registry.names(), (std::vector<std::string>{"opener", "dialog", "fs", "shell", "process"}));
  EXPECT_THROW(registry.add(std::make_unique<EchoService>("fs")), std::invalid_argument);
  EXPECT_THROW(registry.add(nullptr), std::invalid_argument);
}

struct OriginCase {
  const char* url;
  const char* origin;
};

class Origins : public ::testing::TestWithParam<OriginCase> {};

TEST_P(Origins, AreSchemeAndAuthority) { EXPECT_EQ(origin_of(GetParam().url), GetParam().origin); }

// Scheme and host turn to lower case, a port is kept, and path, query and fragment fall away. The
// empty origin stands for no usable origin: it is the result for a URL without an authority, for
// empty text and for an authority with a user part.
INSTANTIATE_TEST_SUITE_P(Urls, Origins,
                         ::testing::Values(OriginCase{"corvantis://localhost/index.html", "corvantis://localhost"},
                                           OriginCase{"CORVANTIS://LocalHost", "corvantis://localhost"},
                                           OriginCase{"http://localhost:1420/?a#b", "http://localhost:1420"},
                                           OriginCase{"about:blank", ""}, OriginCase{"", ""},
                                           OriginCase{"http://user@evil.example/", ""}));

TEST(DeliverScript, StaysAsciiForAnyText) {
  // U+2028 ended a line inside string literals in older JavaScript, so it must reach the script as
  // an escape.
  std::string script = deliver_script(7, Json("a\u2028b\xC3\xA9"));
  EXPECT_EQ(script, "window.__corvantisIpcDeliver&&window.__corvantisIpcDeliver(7,\"a\\u2028b\\u00e9\")");
  // The byte FF never occurs in UTF-8, and the JSON library's dump() throws on it by default. Here
  // it has to come out as U+FFFD, so that the page still gets its answer.
  std::string invalid = deliver_script(8, Json(std::string("x\xFFy")));
  EXPECT_NE(invalid.find("x\\ufffdy"), std::string::npos) << invalid;
  // The value is null in this form and the text for fetching the bytes goes in a third argument.
  EXPECT_EQ(deliver_bytes_script(9, "00ff"),
            "window.__corvantisIpcDeliver&&window.__corvantisIpcDeliver(9,null,\"00ff\")");
}

TEST(PageBytes, HandsTheBytesOverOnceUnderAFreshKey) {
  PageBytes store;
  const std::string a = store.put({1, 2, 3});
  // An empty vector is a value of its own: take() must return it as empty bytes and not as
  // nullopt, which means an unknown or used key.
  const std::string b = store.put({});
  EXPECT_NE(a, b);
  EXPECT_EQ(store.take(a), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(store.take(a), std::nullopt);
  EXPECT_EQ(store.take(b), std::vector<std::uint8_t>{});
  EXPECT_EQ(store.take("guessed"), std::nullopt);
}

TEST(InvokeKey, IsFreshHexEachTime) {
  std::string a = make_invoke_key(), b = make_invoke_key();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, b);
}

TEST(Pool, RunsEveryPostedTaskBeforeItIsGoneAndSurvivesAThrowingTask) {
  // Declared outside the block, so it outlives the pool whose tasks refer to it.
  std::atomic<int> done{0};
  {
    WorkerPool pool(3);
    // This is thrown on a worker thread, where an exception that leaves the thread's function
    // would end the whole process. The 200 tasks after it must still run.
    pool.post([] { throw std::runtime_error("task fault"); });
    for (int i = 0; i < 200; ++i) pool.post([&] { done++; });
  }
  EXPECT_EQ(done.load(), 200);
}

TEST(Pool, StopWaitsForPostedTasksButNotForOneThatNeverEnds) {
  std::atomic<int> done{0};
  WorkerPool drained(2);
  for (int i = 0; i < 50; ++i) drained.post([&] { done++; });
  // True means that all posted tasks ended within the grace period. From then on post() refuses
  // work and returns false.
  EXPECT_TRUE(drained.stop(std::chrono::seconds(10)));
  EXPECT_EQ(done.load(), 50);
  EXPECT_FALSE(drained.post([] {}));

  // A task stuck for ever (a read on a dead disk): stop gives up after its grace. The pool
  // and the gate stay alive for the left-behind thread, as in a process about to end.
  static WorkerPool* stuck = new WorkerPool(1);
  static std::promise<void>* gate = new std::promise<void>();
  // share() makes the future copyable, so the lambda that holds it can be copied as well.
  // get_future() may be called only once for each promise.
  stuck->post([future = gate->get_future().share()] { future.wait(); });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(stuck->stop(std::chrono::milliseconds(200)));
  // The bound is far above the 200 ms of grace, which leaves room for a busy machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  // Releases the blocked task, so its thread can finish.
  gate->set_value();
}

}  // namespace
}  // namespace corvantis
