/*
 * Checks which paths the file commands may reach and which URLs the two open commands accept. The
 * path tests work on a temporary home with real folders and links, because the verdict depends on
 * where a link leads on disk. Test paths are written with placeholders that expand() fills in
 * before FsScope judges them. Files and folders picked at run time widen one scope object, but the
 * webview profile stays closed to them.
 */
#include "scopes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace corvantis {
namespace {
namespace fs = std::filesystem;

// A temporary HOME with the application's folders, a profile, and links pointing out
// of the scope and into the profile.
class FsScopeTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() replaces the six X characters in place, so it needs a writable buffer and `tmpl`
    // then holds the real name.
    std::string tmpl = (fs::temp_directory_path() / "scope-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    home_ = fs::path(tmpl);
    paths_.config = home_ / ".config/com.corvantis.app";
    paths_.data = home_ / ".local/share/com.corvantis.app";
    // Both names lead to one folder here, which puts the logs below the data folder, so `$LOG` and
    // `$DATA/logs` are the same place.
    paths_.local_data = paths_.data;
    paths_.cache = home_ / ".cache/com.corvantis.app";
    paths_.log = paths_.local_data / "logs";
    for (const fs::path& p :
         {paths_.config, paths_.data, paths_.cache, paths_.log, paths_.webview_profile() / "IndexedDB",
          home_ / "outside", home_ / "Documents", home_ / "Exports/sub"}) {
      fs::create_directories(p);
    }
    std::ofstream(home_ / "outside/secret.txt") << "secret";
    fs::create_directory_symlink(home_ / "outside", paths_.data / "link-out");
    fs::create_directory_symlink(paths_.webview_profile(), paths_.data / "link-profile");
    // A relative target counts from the folder that holds the link: from `logs` one step up and
    // into `EBWebView`, which is the profile.
    fs::create_directory_symlink("../EBWebView", paths_.data / "logs/relative-profile");
    fs::create_symlink(home_ / "outside/secret.txt", paths_.data / "link-file");
    // The target does not exist, so this stands for a file that would be created outside the scope
    // by writing through the link.
    fs::create_symlink(home_ / "outside/new.txt", paths_.data / "dangling");
    // These two links point at each other, so following them never reaches a file and the path has
    // to be refused.
    fs::create_symlink(paths_.data / "loop-b", paths_.data / "loop-a");
    fs::create_symlink(paths_.data / "loop-a", paths_.data / "loop-b");
    // Leads the other way, from outside into the data folder, and must be judged by where it ends.
    fs::create_directory_symlink(paths_.data, home_ / "outside/into-data");
  }
  void TearDown() override { fs::remove_all(home_); }

  // "$H" stands for the temporary HOME, "$DATA" for the data folder.
  std::string expand(std::string text) const {
    // Each search starts again at the beginning of the text, so a value that contained its own key
    // would keep the loop going for ever.
    for (auto [key, value] : {std::pair<std::string, std::string>{"$DATA", paths_.data.string()},
                              {"$CONFIG", paths_.config.string()},
                              {"$CACHE", paths_.cache.string()},
                              {"$LOG", paths_.log.string()},
                              {"$H", home_.string()}}) {
      for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
    }
    return text;
  }

  fs::path home_;
  AppPaths paths_;
};

struct PathCase {
  const char* path;
  bool allowed;
  const char* resolved;  // expected path to operate on, when allowed; null to skip
};

TEST_F(FsScopeTest, MatchesNormalisedAndLinkResolvedPaths) {
  // Names are compared as whole components, so `com.corvantis.app.evil` is not below
  // `com.corvantis.app`. The path from `$CACHE` climbs two levels to the home and comes down in
  // the profile, where the deny wins. For `$DATA/link-out/../x.json` the link leads to
  // `$H/outside`, so `..` gives `$H/x.json`; tidying the text first would give `$DATA/x.json`,
  // which is allowed.
  const PathCase cases[] = {
      // the application's own folders and what lies below them
      {"$DATA", true, "$DATA"},
      {"$CONFIG/settings.json", true, "$CONFIG/settings.json"},
      {"$CACHE/a/b/c.bin", true, "$CACHE/a/b/c.bin"},
      {"$LOG/host.log", true, "$LOG/host.log"},
      {"$DATA//sub/./file.json/", true, "$DATA/sub/file.json"},
      {"$DATA/../com.corvantis.app/x.json", true, "$DATA/x.json"},
      {"file://$DATA/a%20b.pdf", true, "$DATA/a b.pdf"},
      {"file://localhost$DATA/c.pdf", true, "$DATA/c.pdf"},
      // a link from outside into the folder is the folder itself
      {"$H/outside/into-data/x.json", true, "$DATA/x.json"},
      // outside the folders
      {"$H/outside/secret.txt", false, nullptr},
      {"$DATA/../x.json", false, nullptr},
      {"$DATA/../../../../../../etc/passwd", false, nullptr},
      {"$H/.local/share", false, nullptr},
      {"$H/.local/share/com.corvantis.app.evil/x", false, nullptr},
      // the webview profile wins over the allowed data folder
      {"$DATA/EBWebView", false, nullptr},
      {"$DATA/EBWebView/IndexedDB/db.sqlite3", false, nullptr},
      {"$DATA/./EBWebView//new", false, nullptr},
      {"$DATA/sub/../EBWebView/x", false, nullptr},
      {"$CACHE/../../.local/share/com.corvantis.app/EBWebView/x", false, nullptr},
      // symbolic links out of the scope and into the profile
      {"$DATA/link-out/secret.txt", false, nullptr},
      {"$DATA/link-out/new.txt", false, nullptr},
      {"$DATA/link-file", false, nullptr},
      {"$DATA/dangling", false, nullptr},
      {"$DATA/link-profile/x", false, nullptr},
      {"$LOG/relative-profile/x", false, nullptr},
      // ".." after a link climbs from the link's target, as the kernel does
      {"$DATA/link-out/../x.json", false, nullptr},
      // not a usable path at all
      {"x.json", false, nullptr},
      {"", false, nullptr},
      {"$DATA/loop-a", false, nullptr},
      {"file://example.com$DATA/x", false, nullptr},
      {"file://$DATA/bad%zz", false, nullptr},
      {"https://example.com/x", false, nullptr},
  };
  FsScope scope(paths_);
  for (const PathCase& c : cases) {
    const std::string raw = expand(c.path);
    const PathCheck check = scope.check(raw);
    EXPECT_EQ(check.allowed, c.allowed) << c.path << " -> " << check.resolved << " " << check.error;
    // Callers work on the resolved path and not on the text they were given, so it has to match as
    // well as the verdict.
    if (c.allowed && c.resolved) {
      EXPECT_EQ(check.resolved, fs::path(expand(c.resolved))) << c.path;
    }
    if (!c.allowed) {
      EXPECT_FALSE(check.error.empty()) << c.path;
    }
  }
}

TEST_F(FsScopeTest, RefusalNamesThePathAsGiven) {
  FsScope scope(paths_);
  const std::string raw = expand("$H/outside/secret.txt");
  EXPECT_EQ(scope.check(raw).error, "forbidden path: " + raw);
  // The length 4 keeps the NUL and the `b` in the string; without it the text would end after
  // `/a`.
  EXPECT_EQ(scope.check(std::string("/a\0b", 4)).error, "path contains a NUL character");
}

TEST_F(FsScopeTest, PickedFileAndFolderExtendTheScopeButNotTheProfile) {
  FsScope scope(paths_);
  const std::string report = expand("$H/Documents/report.pdf");
  const std::string exported = expand("$H/Exports/orders.csv");
  // Both paths must be refused at first, so that the later acceptance can only come from the
  // picks.
  ASSERT_FALSE(scope.check(report).allowed);
  ASSERT_FALSE(scope.check(exported).allowed);

  // A picked file opens that one path: its folder and its neighbours stay closed.
  scope.allow_file(report);
  // A picked folder opens itself and its direct entries, but not what lies in folders below it.
  scope.allow_directory(expand("$H/Exports"));
  // Picking a file inside the profile changes nothing, since a deny outranks any allow.
  scope.allow_file(expand("$DATA/EBWebView/picked.pdf"));

  EXPECT_TRUE(scope.check(report).allowed);
  EXPECT_TRUE(scope.check(exported).allowed);
  EXPECT_TRUE(scope.check(expand("$H/Exports")).allowed);
  EXPECT_FALSE(scope.check(expand("$H/Documents/other.pdf")).allowed);
  EXPECT_FALSE(scope.check(expand("$H/Documents")).allowed);
  EXPECT_FALSE(scope.check(expand("$H/Exports/sub/deeper.csv")).allowed);
  // Starts with the name of the picked folder but leaves it through `..`, so a comparison of text
  // prefixes would wrongly accept it.
  EXPECT_FALSE(scope.check(expand("$H/Exports/../outside/secret.txt")).allowed);
  EXPECT_FALSE(scope.check(expand("$DATA/EBWebView/picked.pdf")).allowed);
}

TEST_F(FsScopeTest, HoldsTheFifteenAllowEntriesAndTheProfileDeny) {
  FsScope scope(paths_);
  EXPECT_EQ(scope.allow_entries().size(), 15u);
  for (const ScopeEntry& deny : scope.deny_entries()) EXPECT_EQ(deny.root, paths_.webview_profile());
}

// One value with the verdicts of both rules, which are separate and differ for some inputs.
struct UrlCase {
  const char* value;
  bool opener;
  bool shell;
};

class UrlScopes : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlScopes, AcceptOnlyTheWebMailAndPhonePrefixes) {
  EXPECT_EQ(opener_url_allowed(GetParam().value), GetParam().opener) << GetParam().value;
  EXPECT_EQ(shell_open_allowed(GetParam().value), GetParam().shell) << GetParam().value;
}

// The opener is content with the prefix, while the shell also wants a word character and at least
// one more character after it: `_x` passes, `a` is too short and `-evil` starts wrongly. Prefixes
// must match in lower case from the very first character, so capitals or a leading space are
// refused by both. A line break later in the text is refused by both as well.
INSTANTIATE_TEST_SUITE_P(
    Values, UrlScopes,
    testing::Values(UrlCase{"https://example.com/a?b=c", true, true}, UrlCase{"http://localhost:8080", true, true},
                    UrlCase{"mailto:ventas@example.com", true, true},
                    UrlCase{"tel:+50212345678", true, false},  // "+" is no word character
                    UrlCase{"tel:5551234", true, true}, UrlCase{"https://_x", true, true},
                    UrlCase{"https://a", true, false},  // needs one more character
                    UrlCase{"https://", true, false}, UrlCase{"https://-evil", true, false},
                    UrlCase{"file:///etc/passwd", false, false}, UrlCase{"/etc/passwd", false, false},
                    UrlCase{"javascript:alert(1)", false, false}, UrlCase{"HTTPS://example.com", false, false},
                    UrlCase{" https://example.com", false, false},
                    UrlCase{"https://example.com/\nrm -rf", false, false}, UrlCase{"ftp://example.com", false, false},
                    UrlCase{"", false, false}));

}  // namespace
}  // namespace corvantis
