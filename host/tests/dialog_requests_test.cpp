/*
 * Checks the step between the page's JSON arguments and the native dialogs, without showing any
 * dialog. The parsers return an optional: a value on success, or nothing plus a text saying what
 * was wrong. Button forms, message kinds and whole requests are covered first, then a table of
 * refused arguments with their exact texts. The last test covers save_start, which splits a
 * suggested path into a start folder and a file name.
 */
#include "dialog_requests.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using R = MessageResponse;

// One button form and the label expected for each of the four ways a message box can end.
struct ButtonCase {
  const char* buttons;  // JSON
  // answers for Primary, No, Cancel, Closed
  const char* primary;
  const char* no;
  const char* cancel;
  const char* closed;
};

class MessageButtonMapping : public testing::TestWithParam<ButtonCase> {};

TEST_P(MessageButtonMapping, AnswersWithThePressedLabelAndClosingCountsAsCancel) {
  const ButtonCase& c = GetParam();
  std::string cause;
  auto buttons = parse_message_buttons(Json::parse(c.buttons), &cause);
  // Must stop the case on failure, because the lines below dereference the optional.
  ASSERT_TRUE(buttons) << c.buttons << ": " << cause;
  EXPECT_EQ(buttons->answer(R::Primary), c.primary) << c.buttons;
  EXPECT_EQ(buttons->answer(R::No), c.no) << c.buttons;
  EXPECT_EQ(buttons->answer(R::Cancel), c.cancel) << c.buttons;
  EXPECT_EQ(buttons->answer(R::Closed), c.closed) << c.buttons;
}

// A response without a button of its own takes the label of the most cautious button present.
// `YesNo` has no cancel button, so Cancel and Closed both answer `No`; with `YesNoCancel` they
// answer `Cancel`. A form with one button gives that label for all four, and null behaves like
// `Ok`.
INSTANTIATE_TEST_SUITE_P(
    Forms, MessageButtonMapping,
    testing::Values(ButtonCase{"null", "Ok", "Ok", "Ok", "Ok"}, ButtonCase{R"("Ok")", "Ok", "Ok", "Ok", "Ok"},
                    ButtonCase{R"("OkCancel")", "Ok", "Cancel", "Cancel", "Cancel"},
                    ButtonCase{R"("YesNo")", "Yes", "No", "No", "No"},
                    ButtonCase{R"("YesNoCancel")", "Yes", "No", "Cancel", "Cancel"},
                    ButtonCase{R"({"OkCustom":"Entendido"})", "Entendido", "Entendido", "Entendido", "Entendido"},
                    ButtonCase{R"({"OkCancelCustom":["Borrar","Volver"]})", "Borrar", "Volver", "Volver", "Volver"},
                    ButtonCase{R"({"YesNoCancelCustom":["Sí","No","Cancelar"]})", "Sí", "No", "Cancelar", "Cancelar"}));

// Names are matched with exact case, so `okcancel` fails. Custom forms need the right shape:
// `OkCancelCustom` takes exactly two strings, so one label or a number among them fails, and an
// object with two forms is refused as ambiguous.
TEST(MessageButtons, RejectsUnknownOrMalformedForms) {
  for (const char* text : {R"("okcancel")", R"("Custom")", R"(5)", R"([])", R"({})", R"({"OkCancelCustom":["a"]})",
                           R"({"OkCancelCustom":["a",2]})", R"({"YesNoCancelCustom":"a"})", R"({"OkCustom":["a"]})",
                           R"({"OkCustom":"a","OkCancelCustom":["a","b"]})", R"({"Maybe":"x"})"}) {
    std::string cause;
    EXPECT_FALSE(parse_message_buttons(Json::parse(text), &cause)) << text;
    // The cause is what the caller reports to the page, so a refusal without one would be useless.
    EXPECT_FALSE(cause.empty()) << text;
  }
}

// Unlike the button forms, an unknown kind is no fault and reads as Info. The whole word has to
// match: `warnings` is Info, not Warning.
TEST(MessageKind, ReadsWarningAndErrorInAnyCaseAndInfoOtherwise) {
  const std::pair<const char*, MessageKind> cases[] = {
      {"warning", MessageKind::Warning}, {"WARNING", MessageKind::Warning}, {"Warning", MessageKind::Warning},
      {"error", MessageKind::Error},     {"eRRor", MessageKind::Error},     {"info", MessageKind::Info},
      {"", MessageKind::Info},           {"question", MessageKind::Info},   {"warnings", MessageKind::Info}};
  for (auto [text, kind] : cases) EXPECT_EQ(message_kind_from_text(text), kind) << text;
}

TEST(DialogRequests, ReadTheirArguments) {
  ArgError error;
  auto message = parse_message_request(
      Json::parse(R"({"message":"Hola","title":"T","kind":"Error","buttons":"OkCancel"})"), &error);
  ASSERT_TRUE(message) << error.text;
  EXPECT_EQ(message->message, "Hola");
  EXPECT_EQ(message->title, "T");
  EXPECT_EQ(message->kind, MessageKind::Error);
  // Shows that the button form was turned into labels while parsing, so the caller does not have
  // to interpret `OkCancel` again.
  EXPECT_EQ(message->buttons.cancel, "Cancel");

  auto open = parse_open_request(Json::parse(R"({"options":{"directory":true,"multiple":false,
      "title":"Carpeta","defaultPath":"/home","filters":[{"name":"CSV","extensions":["csv","txt"]}]}})"),
                                 &error);
  ASSERT_TRUE(open) << error.text;
  EXPECT_TRUE(open->directory);
  EXPECT_FALSE(open->multiple);
  EXPECT_EQ(open->default_path, "/home");
  ASSERT_EQ(open->filters.size(), 1u);
  EXPECT_EQ(open->filters[0].extensions, (std::vector<std::string>{"csv", "txt"}));

  auto save = parse_save_request(Json::parse(R"({"options":{"defaultPath":"documento.pdf"}})"), &error);
  ASSERT_TRUE(save) << error.text;
  EXPECT_EQ(save->default_path, "documento.pdf");
  // `options` may be left out altogether; a save request has no required argument.
  EXPECT_TRUE(parse_save_request(Json::object(), &error));
}

struct BadArgs {
  const char* command;
  const char* args;
  const char* expected;
};

class DialogBadArguments : public testing::TestWithParam<BadArgs> {};

TEST_P(DialogBadArguments, AreRefusedNamingTheArgument) {
  const BadArgs& c = GetParam();
  ArgError error;
  const Json args = Json::parse(c.args);
  const std::string command = c.command;
  // Any command other than `message` and `open` goes to the save parser, so a mistyped name in the
  // table would be tested as `save`. The copy into std::string above makes these comparisons
  // compare text, not pointers.
  bool ok = command == "message" ? parse_message_request(args, &error).has_value()
            : command == "open"  ? parse_open_request(args, &error).has_value()
                                 : parse_save_request(args, &error).has_value();
  EXPECT_FALSE(ok) << c.args;
  // Compared in full, not by a fragment, because the page receives this text as it is.
  EXPECT_EQ(error.text, c.expected);
}

// The name in the text follows the nesting: a fault in an option is reported as
// `options.directory`, while one inside a filter stops at `options.filters` and leaves the detail
// to the cause. The list of expected fields belongs to the command, so `multiple` is accepted by
// `open` and refused by `save`.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogBadArguments,
    testing::Values(
        BadArgs{"message", R"({})",
                "invalid args `message` for command `message`: command message missing required key message"},
        BadArgs{"message", R"({"message":5})",
                "invalid args `message` for command `message`: invalid type: integer `5`, expected a string"},
        BadArgs{"message", R"({"message":"x","kind":true})",
                "invalid args `kind` for command `message`: invalid type: boolean `true`, expected a string"},
        BadArgs{"message", R"({"message":"x","buttons":"Maybe"})",
                "invalid args `buttons` for command `message`: unknown variant `Maybe`, expected one of `Ok`, "
                "`OkCancel`, `YesNo`, `YesNoCancel`, `OkCustom`, `OkCancelCustom`, `YesNoCancelCustom`"},
        BadArgs{"message", R"({"message":"x","colour":"red"})",
                "invalid args `colour` for command `message`: unknown field `colour`, expected one of "
                "`message`, `title`, `kind`, `buttons`"},
        BadArgs{"open", R"({"options":[]})",
                "invalid args `options` for command `open`: invalid type: sequence, expected a map"},
        BadArgs{"open", R"({"options":{"directory":"yes"}})",
                "invalid args `options.directory` for command `open`: invalid type: string \"yes\", expected "
                "a boolean"},
        BadArgs{"open", R"({"options":{"recursive":true}})",
                "invalid args `options.recursive` for command `open`: unknown field `recursive`, expected one "
                "of `title`, `defaultPath`, `filters`, `directory`, `multiple`"},
        BadArgs{"save", R"({"options":{"filters":[{"name":"PDF"}]}})",
                "invalid args `options.filters` for command `save`: missing field `extensions`"},
        BadArgs{"save", R"({"options":{"filters":[{"name":"PDF","extensions":[1]}]}})",
                "invalid args `options.filters` for command `save`: invalid type: integer `1`, expected a "
                "string"},
        BadArgs{"save", R"({"options":{"multiple":true}})",
                "invalid args `options.multiple` for command `save`: unknown field `multiple`, expected one "
                "of `title`, `defaultPath`, `filters`"},
        BadArgs{"save", R"({"path":"/tmp/x"})",
                "invalid args `path` for command `save`: unknown field `path`, expected one of `options`"}));

TEST(SaveStart, OnlyAnAbsolutePathNamesAFolder) {
  // Calls the relative `exports` a folder on purpose. Those cases still expect `/home/ana`, which
  // proves that a relative path is not used as a start folder even when the check would accept it.
  const auto is_folder = [](const std::string& p) { return p == "/home/ana/Documentos" || p == "exports"; };
  // An absolute path that is itself a folder gives that folder and an empty name. Otherwise its
  // parent is used if it exists: `/gone` does not, so the start falls back to `/home/ana` and
  // keeps the file name. In `../x/..` the last part is `..`, which is no file name, so the name
  // stays empty.
  const std::pair<std::string, SaveStart> cases[] = {
      {"", {"/home/ana", ""}},
      {"documento.pdf", {"/home/ana", "documento.pdf"}},
      {"exports/documento.pdf", {"/home/ana", "documento.pdf"}},
      {"exports", {"/home/ana", "exports"}},
      {"../x/..", {"/home/ana", ""}},
      {"/home/ana/Documentos", {"/home/ana/Documentos", ""}},
      {"/home/ana/Documentos/Entrega ORD-1.pdf", {"/home/ana/Documentos", "Entrega ORD-1.pdf"}},
      {"/gone/Entrega ORD-1.pdf", {"/home/ana", "Entrega ORD-1.pdf"}},
  };
  for (const auto& [path, expected] : cases) {
    const SaveStart start = save_start(path, "/home/ana", is_folder);
    EXPECT_EQ(start.folder, expected.folder) << path;
    EXPECT_EQ(start.name, expected.name) << path;
  }
}

}  // namespace
}  // namespace corvantis
