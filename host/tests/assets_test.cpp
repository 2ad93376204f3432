/*
 * Checks how a custom-scheme URL becomes a response: the path is decoded and normalised, looked up
 * in an AssetTable and given a content type. The ServeAsset fixture builds a small table that most
 * URL tests share, while tests needing other contents build their own. content_type_for and
 * percent_decode_lossy are also tested alone, with one table of cases each, so a failure there can
 * be told apart from a lookup failure.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "assets.h"
#include "support/asset_fixture.h"

namespace corvantis {
namespace {

constexpr std::string_view kOrigin = "corvantis://localhost";
// The explicit length keeps the zero bytes: 8 bytes of signature, 4 of chunk length and 4 of
// `IHDR` make 16. Built from a plain C string, the text would end at the first zero.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
// Begins with a zero byte, so without the length of 8 this string would be empty.
const std::string kIco("\0\0\1\0\1\0\x10\x10", 8);

class ServeAsset : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.add("/index.html", "<!doctype html><html><body><div id=\"root\"></div></body></html>")
        .add("/assets/index-abc.js", "console.log('main')")
        .add("/assets/index-abc.css", "body{margin:0}")
        .add("/about.html", "<html>about</html>")
        .add("/docs/index.html", "<html>docs</html>")
        .add("/dir with space/\xC3\xBC.js", "export const u = 1")
        .add("/broken.js", "", /*damaged=*/true)
        .add("/logo.png", kPng);
    // Taken after the last add, so the table holds every entry above. The fixture stays a member
    // next to it and lives as long as the table does.
    table = fixture.table();
  }
  testing::FixtureTable fixture;
  AssetTable table;
};

struct UrlCase {
  const char* url;
  int status;
  const char* served;  // key served, "" for a failure
  const char* type;
};

class ServeAssetUrls : public ServeAsset, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(ServeAssetUrls, AnswersFromTheTable) {
  const UrlCase& c = GetParam();
  AssetResponse r = serve_asset(table, c.url, kOrigin);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.served_key, c.served);
  EXPECT_EQ(r.content_type, c.type);
  // Checked before the status is looked at, because a failure must carry the allowed origin just
  // as a success does.
  EXPECT_EQ(r.allow_origin, kOrigin);
  if (c.status == 200) {
    const AssetEntry* entry = table.find(c.served);
    // Stops this case here when the key is missing, since the next line dereferences the entry.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(r.body.size(), entry->plain_size);
  } else {
    EXPECT_FALSE(r.body.empty()) << "a failure carries its text";
  }
}

// A path without an exact entry can still match: `/about` finds `/about.html`, `/docs/` finds
// `/docs/index.html`, and `/inventory` ends at `/index.html`, which lets the page's own routes
// load. Query and fragment are cut at whichever comes first, so `#a?b` goes as a whole. Escaped
// `..` segments and a foreign origin also end at `/index.html`. A damaged entry does not fall
// back: it gives 500.
INSTANTIATE_TEST_SUITE_P(
    Urls, ServeAssetUrls,
    ::testing::Values(
        UrlCase{"corvantis://localhost", 200, "/index.html", "text/html"},
        UrlCase{"corvantis://localhost/", 200, "/index.html", "text/html"},
        UrlCase{"corvantis://localhost/index.html", 200, "/index.html", "text/html"},
        UrlCase{"corvantis://localhost/inventory", 200, "/index.html", "text/html"},
        UrlCase{"corvantis://localhost/assets/index-abc.js?v=2#top", 200, "/assets/index-abc.js", "text/javascript"},
        UrlCase{"corvantis://localhost/assets/index-abc.js#a?b", 200, "/assets/index-abc.js", "text/javascript"},
        UrlCase{"corvantis://localhost/assets/index-abc.js/", 200, "/assets/index-abc.js", "text/javascript"},
        UrlCase{"corvantis://localhost/assets\\index-abc.css", 200, "/assets/index-abc.css", "text/css"},
        UrlCase{"corvantis://localhost//assets//./index-abc.css", 200, "/assets/index-abc.css", "text/css"},
        UrlCase{"corvantis://localhost/dir%20with%20space/%C3%BC.js", 200, "/dir with space/\xC3\xBC.js",
                "text/javascript"},
        UrlCase{"corvantis://localhost/about", 200, "/about.html", "text/html"},
        UrlCase{"corvantis://localhost/docs/", 200, "/docs/index.html", "text/html"},
        UrlCase{"corvantis://localhost/logo.png?x", 200, "/logo.png", "image/png"},
        UrlCase{"corvantis://localhost/%2e%2e/%2e%2e/etc/passwd", 200, "/index.html", "text/html"},
        UrlCase{"https://example.com/assets/index-abc.js", 200, "/index.html", "text/html"},
        UrlCase{"corvantis://localhost/broken.js", 500, "", "text/plain"}));

TEST_F(ServeAsset, DamagedEntryFailsOnlyItsOwnRequest) {
  AssetResponse broken = serve_asset(table, "corvantis://localhost/broken.js", kOrigin);
  std::string text(broken.body.begin(), broken.body.end());
  // The failure text must name the asset, and the request after it shows that the table still
  // serves its other entries.
  EXPECT_NE(text.find("/broken.js"), std::string::npos) << text;
  EXPECT_EQ(serve_asset(table, "corvantis://localhost/assets/index-abc.js", kOrigin).status, 200);
}

// With no `/index.html` the last fallback is missing too. The text names the path that was asked
// for, `/nowhere`, not the fallback that could not be found.
TEST(ServeAssetWithoutIndex, NamesTheMissingAssetWith500) {
  testing::FixtureTable fixture;
  fixture.add("/assets/a.js", "1");
  AssetTable table = fixture.table();
  AssetResponse r = serve_asset(table, "corvantis://localhost/nowhere", kOrigin);
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(std::string(r.body.begin(), r.body.end()), "asset not found: /nowhere");
  EXPECT_EQ(r.allow_origin, kOrigin);
}

TEST(ServeAssetBody, IsThePlainFileContent) {
  testing::FixtureTable fixture;
  fixture.add("/index.html", "<!doctype html><p>\xC3\xA9</p>");
  AssetTable table = fixture.table();
  AssetResponse r = serve_asset(table, "corvantis://localhost/", kOrigin);
  EXPECT_EQ(std::string(r.body.begin(), r.body.end()), "<!doctype html><p>\xC3\xA9</p>");
}

// `content` is a std::string because kPng and kIco contain zero bytes, which a char pointer would
// cut short.
struct TypeCase {
  const char* key;
  std::string content;
  const char* type;
};

class ContentTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentTypes, BySignatureThenExtension) {
  const TypeCase& c = GetParam();
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(c.content.data()), c.content.size());
  EXPECT_EQ(content_type_for(c.key, bytes), c.type);
}

// A recognised signature wins over the extension, so kPng under `/logo-renamed.js` is still
// `image/png`. Markup is found behind a byte order mark and spaces, but `<header>` must not pass
// for an HTML start tag. For the same two unrecognised bytes, a name without an extension gives
// `application/octet-stream` and the extension `.db` gives `text/html`.
INSTANTIATE_TEST_SUITE_P(
    Types, ContentTypes,
    ::testing::Values(TypeCase{"/index.html", "<!DOCTYPE html><html></html>", "text/html"},
                      TypeCase{"/page.html", "\xEF\xBB\xBF  <html lang=\"es\">", "text/html"},
                      TypeCase{"/assets/index-1.js", "import{a}from'./b.js';", "text/javascript"},
                      TypeCase{"/assets/x.mjs", "export default 1", "text/javascript"},
                      TypeCase{"/assets/index-1.css", "@layer base{}", "text/css"},
                      TypeCase{"/logo.png", kPng, "image/png"}, TypeCase{"/logo-renamed.js", kPng, "image/png"},
                      TypeCase{"/favicon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image/svg+xml"},
                      TypeCase{"/template.svg", "<?xml version=\"1.0\"?><svg/>", "image/svg+xml"},
                      TypeCase{"/icon.ico", kIco, "image/vnd.microsoft.icon"},
                      TypeCase{"/data.json", "{\"a\":1}", "application/json"},
                      TypeCase{"/notes.txt", "hello", "text/plain"}, TypeCase{"/table.csv", "a;b", "text/csv"},
                      TypeCase{"/Thumbs", "\x01\x02", "application/octet-stream"},
                      TypeCase{"/Thumbs.db", "\x01\x02", "text/html"},
                      TypeCase{"/header.js", "<header>not html</header>", "text/javascript"}));

struct DecodeCase {
  const char* in;
  const char* out;
};

class PercentDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(PercentDecoding, DecodesAndReplacesInvalidUtf8) {
  EXPECT_EQ(percent_decode_lossy(GetParam().in), GetParam().out);
}

// Incomplete or non-hex escapes stay as written. Invalid UTF-8 becomes U+FFFD, one per faulty
// stretch: `%E2%82` is the valid start of a cut-off character and gives one, while `%ED%A0%80`
// encodes a surrogate, where no byte may join the next, and gives three. After `%C3` the `(` is
// kept, as it is not part of the broken sequence.
INSTANTIATE_TEST_SUITE_P(Escapes, PercentDecoding,
                         ::testing::Values(DecodeCase{"a%20b", "a b"}, DecodeCase{"%41%6a", "Aj"},
                                           DecodeCase{"%C3%BC", "\xC3\xBC"}, DecodeCase{"%zz%4", "%zz%4"},
                                           DecodeCase{"end%", "end%"}, DecodeCase{"%FF", "\xEF\xBF\xBD"},
                                           DecodeCase{"%E2%82", "\xEF\xBF\xBD"}, DecodeCase{"%C3(", "\xEF\xBF\xBD("},
                                           DecodeCase{"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                                           DecodeCase{"%F0%9F%98%80", "\xF0\x9F\x98\x80"}));

}  // namespace
}  // namespace corvantis
