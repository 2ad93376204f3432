#include "native_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "grant.h"
#include "support/scripted_desktop.h"
#include "support/test_home.h"

namespace corvantis {
namespace {
namespace fs = std::filesystem;

TEST(NativeServices, RegisterInOrderAndOfferEveryGrantedCommandOfTheirOwn) {
  const fs::path home = make_test_home("services");
  const AppPaths paths = test_app_paths(home);
  HostRuntime runtime;
  runtime.paths = &paths;
  std::ostringstream events;
  ScriptedDesktop desktop(
      Json::array(), [](std::function<void()>) {}, events);
  NativeServices services(runtime, desktop);

  EXPECT_EQ(services.names(), (std::vector<std::string>{"opener", "dialog", "fs", "shell", "process", "resources"}));
  // Granted commands of these services each have a handler; the framework's own services
  // (app, window, menu, ...) are not ours to offer.
  std::size_t ours = 0;
  for (std::string_view full : granted_commands()) {
    full.remove_prefix(std::string_view("plugin:").size());
    const auto bar = full.find('|');
    const Service* service = services.find(full.substr(0, bar));
    if (!service) continue;
    ++ours;
    const auto names = service->command_names();
    EXPECT_NE(std::find(names.begin(), names.end(), full.substr(bar + 1)), names.end()) << full;
  }
  EXPECT_EQ(ours, 2u + 3u + 10u + 1u + 1u);
  // The page scripts come with the services that place them.
  for (const char* name : {"opener", "dialog", "shell"}) EXPECT_FALSE(services.find(name)->page_script().empty());
  fs::remove_all(home);
}

}  // namespace
}  // namespace corvantis
