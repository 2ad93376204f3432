// Checks the table packed from the real page build.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app_config.h"
#include "assets.h"
#include "support/asset_fixture.h"

namespace corvantis {
namespace {

// Checks the invariants that lookups and the script policy lean on. Keys must be in ascending
// order and begin with a slash, and unpacking an entry must give exactly the size recorded for it.
TEST(EmbeddedTable, HoldsEveryFileSortedAndIntact) {
  const AssetTable& table = embedded_assets();
  ASSERT_GT(table.entries.size(), 1u);
  EXPECT_TRUE(std::is_sorted(table.entries.begin(), table.entries.end(),
                             [](const AssetEntry& a, const AssetEntry& b) { return a.key < b.key; }));
  std::size_t scripts = 0;
  for (const AssetEntry& e : table.entries) {
    EXPECT_TRUE(e.key.starts_with("/")) << e.key;
    // Comparing addresses, not just keys, also exposes duplicates: of two entries with the same
    // key, find can return only one, and the other would fail here.
    EXPECT_EQ(table.find(e.key), &e) << e.key;
    std::string error;
    auto plain = decompress_asset(e, &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->size(), e.plain_size);
    if (e.key.ends_with(".js")) ++scripts;
  }
  EXPECT_EQ(table.script_hashes.size(), scripts);
  EXPECT_TRUE(std::is_sorted(table.script_hashes.begin(), table.script_hashes.end()));
  for (std::string_view h : table.script_hashes) {
    // A SHA-256 digest is 32 bytes, which is 44 base64 characters ending in one equals sign. With
    // the 8 characters of 'sha256- and the closing quote that makes 53.
    EXPECT_EQ(h.size(), 53u) << h;
    EXPECT_TRUE(h.starts_with("'sha256-") && h.ends_with("='")) << h;
  }
}

TEST(EmbeddedTable, ServesThePageAndItsModuleScript) {
  const AssetTable& table = embedded_assets();
  AssetResponse page = serve_asset(table, std::string(kAppOrigin) + "/index.html", kAppOrigin);
  ASSERT_EQ(page.status, 200);
  EXPECT_EQ(page.content_type, "text/html");
  std::string html(page.body.begin(), page.body.end());
  EXPECT_NE(html.find("id=\"root\""), std::string::npos);
  auto at = html.find("type=\"module\"");
  ASSERT_NE(at, std::string::npos);
  auto src = html.find("src=\"", at);
  ASSERT_NE(src, std::string::npos);
  // Cuts out the attribute value: 5 is the length of src=", and the text runs to the next quote.
  // The value has to start with a slash, because it is appended directly to the origin.
  std::string script = html.substr(src + 5, html.find('"', src + 5) - src - 5);
  AssetResponse module = serve_asset(table, std::string(kAppOrigin) + script, kAppOrigin);
  // The served key must equal the requested path, which shows that the script itself was found and
  // not some other entry.
  EXPECT_EQ(module.served_key, script);
  EXPECT_EQ(module.content_type, "text/javascript");
}

TEST(AppConfiguration, StartsFromTheFixedOriginInARelease) {
  AppConfig config;
  // The browser storage belongs to this origin; it must never change.
  EXPECT_EQ(config.start_url(), "corvantis://localhost/index.html");
  EXPECT_EQ(config.local_origins(), std::vector<std::string>{"corvantis://localhost"});
  // The switch changes the start page to the development server; left at its default, the app's
  // own scheme is used.
  config.use_dev_server = true;
  EXPECT_EQ(config.start_url(), "http://localhost:1420/index.html");
}

TEST(AppContext, CannotBeBuiltWithoutTheStartPage) {
  testing::FixtureTable fixture;
  // The table is not empty but has no index page, so the exception comes from the missing start
  // page. The same paths work with the real table below, which rules them out as the cause.
  fixture.add("/assets/a.js", "1");
  AssetTable table = fixture.table();
  AppPaths paths = app_paths_from_base("/h/.config", "/h/.local/share", "/h/.cache");
  EXPECT_THROW(build_app_context(table, paths), std::runtime_error);
  EXPECT_NO_THROW(build_app_context(embedded_assets(), paths));
}

TEST(AppPaths, FollowTheIdentifier) {
  AppPaths p = app_paths_from_base("/h/.config", "/h/.local/share", "/h/.cache");
  EXPECT_EQ(p.config, "/h/.config/com.corvantis.app");
  EXPECT_EQ(p.local_data, "/h/.local/share/com.corvantis.app");
  EXPECT_EQ(p.cache, "/h/.cache/com.corvantis.app");
  // The web view profile lies under the local data folder, not under the cache, so clearing the
  // cache leaves it alone.
  EXPECT_EQ(p.webview_profile(), "/h/.local/share/com.corvantis.app/EBWebView");
}

}  // namespace
}  // namespace corvantis
