/*
 * Pins down which commands a page may call. The list itself is checked by its size and the count
 * for each service; the decision is then checked by exact name, by window label and by whether the
 * page is local. A last test passes the same facts through a router request, so both entrances
 * have to agree.
 */
#include "grant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corvantis {
namespace {

constexpr CommandOrigin kMainPage{"main", true};

TEST(Grant, ListsEveryAllowedCommandOnceWithItsServiceCounts) {
  const auto commands = granted_commands();
  ASSERT_EQ(commands.size(), 108u);
  std::map<std::string, int> per_service;
  for (std::string_view c : commands) {
    ASSERT_TRUE(c.starts_with("plugin:")) << c;
    const auto bar = c.find('|');
    ASSERT_NE(bar, std::string_view::npos) << c;
    // The prefix plugin: is 7 characters long, so the service name runs from there to the bar: in
    // plugin:fs|write_file the bar is at 9, which leaves the two characters fs.
    ++per_service[std::string(c.substr(7, bar - 7))];
  }
  // These counts add up to the 108 above. Comparing whole maps also catches a service that should
  // not be there, so granting a new command means updating both the total and its service.
  const std::map<std::string, int> expected = {
      {"app", 8},  {"dialog", 3},    {"event", 4}, {"fs", 10},   {"image", 5},   {"menu", 22},  {"opener", 2},
      {"path", 8}, {"resources", 1}, {"shell", 1}, {"tray", 12}, {"webview", 4}, {"window", 28}};
  EXPECT_EQ(per_service, expected);
}

struct GrantCase {
  const char* command;
  bool allowed;
};

class GrantFromMainPage : public testing::TestWithParam<GrantCase> {};

TEST_P(GrantFromMainPage, AllowsOnlyListedNames) {
  EXPECT_EQ(command_allowed(GetParam().command, kMainPage), GetParam().allowed) << GetParam().command;
}

// Refused names include close relatives of granted ones: dialog|ask next to dialog|message, or
// opener|open_path next to opener|open_url. Matching is exact, so a capital letter, a trailing
// space, or a missing prefix or command part is enough for a refusal.
INSTANTIATE_TEST_SUITE_P(
    Commands, GrantFromMainPage,
    testing::Values(GrantCase{"plugin:dialog|message", true}, GrantCase{"plugin:dialog|open", true},
                    GrantCase{"plugin:dialog|save", true}, GrantCase{"plugin:fs|write_file", true},
                    GrantCase{"plugin:fs|read_text_file_lines_next", true}, GrantCase{"plugin:shell|open", true},
                    GrantCase{"plugin:opener|open_url", true}, GrantCase{"plugin:opener|reveal_item_in_dir", true},
                    GrantCase{"plugin:window|internal_toggle_maximize", true},
                    GrantCase{"plugin:resources|close", true},
                    // refused: not listed
                    GrantCase{"plugin:process|exit", false}, GrantCase{"plugin:process|restart", false},
                    GrantCase{"plugin:dialog|confirm", false}, GrantCase{"plugin:dialog|ask", false},
                    GrantCase{"plugin:fs|write_text_file", false}, GrantCase{"plugin:fs|remove", false},
                    GrantCase{"plugin:fs|rename", false}, GrantCase{"plugin:fs|copy_file", false},
                    GrantCase{"plugin:opener|open_path", false}, GrantCase{"plugin:shell|execute", false},
                    GrantCase{"plugin:shell|spawn", false}, GrantCase{"plugin:window|close", false},
                    GrantCase{"plugin:window|set_title", false}, GrantCase{"plugin:unknown|thing", false},
                    // exact names only
                    GrantCase{"plugin:Dialog|message", false}, GrantCase{"plugin:dialog|message ", false},
                    GrantCase{"dialog|message", false}, GrantCase{"plugin:dialog", false}, GrantCase{"greet", false},
                    GrantCase{"", false}));

TEST(Grant, RefusesListedCommandsFromAnyOtherWindowOrPage) {
  const std::string command = "plugin:fs|write_file";
  // The command is granted to the main page, so what fails here is the origin. The label and the
  // local flag must both match; an empty label does not count as the main window.
  EXPECT_FALSE(command_allowed(command, {"settings", true}));
  EXPECT_FALSE(command_allowed(command, {"", true}));
  EXPECT_FALSE(command_allowed(command, {"main", false}));
}

TEST(Grant, AppliesToRouterRequests) {
  ResolvedGrant grant;
  IpcRequest request;
  request.command = "plugin:dialog|save";
  request.window_label = "main";
  request.local = true;
  EXPECT_TRUE(grant.allows(request));
  request.local = false;
  EXPECT_FALSE(grant.allows(request));
  // Local is switched back on before the name changes, so that the last refusal can come only from
  // the command.
  request.local = true;
  request.command = "plugin:process|exit";
  EXPECT_FALSE(grant.allows(request));
}

}  // namespace
}  // namespace corvantis
