/*
 * Pins what the app's origin list is used for: building URL patterns for page scripts and deciding
 * whether a URL still belongs to the app. The second part is a table of StayCase rows, judged
 * against one origin without a port and one with port 1420.
 */
#include "app_pages.h"

#include <gtest/gtest.h>

#include "app_config.h"

namespace corvantis {
namespace {

TEST(PageScriptPatterns, CoverEachOriginWithoutItsPort) {
  AppConfig config;
  EXPECT_EQ(page_script_patterns(config.local_origins()), (std::vector<std::string>{"corvantis://localhost/*"}));
  config.use_dev_server = true;
  EXPECT_EQ(page_script_patterns(config.local_origins()),
            (std::vector<std::string>{"corvantis://localhost/*", "http://localhost/*"}));
  // Both origins reduce to one pattern once the port is gone. The colons inside the brackets
  // belong to the IPv6 address and must not be read as a port separator.
  EXPECT_EQ(page_script_patterns({"http://[::1]:1420", "http://[::1]"}), (std::vector<std::string>{"http://[::1]/*"}));
}

struct StayCase {
  const char* url;
  bool stays;
};

class StaysInApp : public ::testing::TestWithParam<StayCase> {};

TEST_P(StaysInApp, OnlyForTheAppsOwnOrigins) {
  const std::vector<std::string> origins{"corvantis://localhost", "http://localhost:1420"};
  EXPECT_EQ(stays_in_app(GetParam().url, origins), GetParam().stays) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Urls, StaysInApp,
    ::testing::Values(
        StayCase{"corvantis://localhost/index.html", true}, StayCase{"CORVANTIS://LocalHost/inventory", true},
        StayCase{"http://localhost:1420/", true}, StayCase{"blob:corvantis://localhost/5f1c", true},
        StayCase{"about:blank", true}, StayCase{"about:srcdoc", true}, StayCase{"http://localhost:1421/", false},
        StayCase{"http://localhost/", false}, StayCase{"https://example.com/", false},
        StayCase{"corvantis://localhost.evil.example/", false}, StayCase{"corvantis://localhost@evil.example/", false},
        StayCase{"blob:https://example.com/1", false}, StayCase{"about:blankness", false},
        StayCase{"about:config", false}, StayCase{"data:text/html,<p>x", false},
        StayCase{"mailto:ventas@example.com", false}, StayCase{"file:///etc/passwd", false}, StayCase{"", false}));

}  // namespace
}  // namespace corvantis
