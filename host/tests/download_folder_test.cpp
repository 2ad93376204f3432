/*
 * Exercises the choice of a download's folder from the bottom up: parsing the text a page sends,
 * picking between that folder and Downloads, probing the disk, and the stateful object that joins
 * them. The first two layers run without touching the disk, since folder states come from a
 * callback. The fixture tests then work in a temporary home, where a choice is stored first and
 * later reservations, dialog folders and targets follow it.
 */
#include "download_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "support/test_home.h"

namespace corvantis {
namespace {
namespace fs = std::filesystem;

TEST(DownloadFolderFromPage, OnlyAnAbsolutePathWithoutControlCharactersNamesAFolder) {
  // The folder is compared in its normal form: trailing slash gone and dots resolved as text, so
  // /home/ana/./tmp/../Exportes becomes /home/ana/Exportes although none of these paths need
  // exist. A tilde is not expanded, so it counts as relative. The explicit length 11 keeps the NUL
  // inside the string (6 characters, the NUL, 4 more); a plain literal would stop at /tmp/a and
  // look valid.
  const std::pair<std::string, std::optional<fs::path>> cases[] = {
      {"/home/ana/Exportes", fs::path("/home/ana/Exportes")},
      {"/home/ana/Exportes/", fs::path("/home/ana/Exportes")},
      {"/home/ana/./tmp/../Exportes", fs::path("/home/ana/Exportes")},
      {"/", fs::path("/")},
      {"Exportes", std::nullopt},
      {"~/Exportes", std::nullopt},
      {"../..", std::nullopt},
      {std::string("/tmp/a\0/etc", 11), std::nullopt},
      {"/tmp/a\nb", std::nullopt},
  };
  for (const auto& [text, folder] : cases) EXPECT_EQ(folder_from_page(text), folder) << text;
}

TEST(ChooseDownloadFolder, TheChosenFolderWhenItTakesFilesElseDownloadsAndWhy) {
  const fs::path downloads = "/home/ana/Downloads";
  const std::map<fs::path, FolderState> disk = {
      {"/media/usb/Exportes", FolderState::Writable},
      {"/home/ana/informe.pdf", FolderState::NotAFolder},
      {"/srv/solo-lectura", FolderState::NotWritable},
  };
  // Stands in for the disk: a path absent from the map counts as Missing. Lookup is by exact path,
  // so the case with a trailing slash passes only if the chooser normalises the text before asking
  // for the state.
  const FolderStateOf state_of = [&disk](const fs::path& folder) {
    auto it = disk.find(folder);
    return it == disk.end() ? FolderState::Missing : it->second;
  };
  // The target holds the folder, whether it is the chosen one, and the reason for falling back. An
  // empty choice is not a failure: it gives Downloads with an empty reason, while an unusable
  // choice gives Downloads with a reason naming the folder.
  const std::pair<const char*, DownloadTarget> cases[] = {
      {"", {downloads, false, ""}},
      {"/media/usb/Exportes/", {"/media/usb/Exportes", true, ""}},
      {"/media/usb/Viejos", {downloads, false, "the chosen folder /media/usb/Viejos does not exist"}},
      {"/home/ana/informe.pdf", {downloads, false, "the chosen folder /home/ana/informe.pdf is not a folder"}},
      {"/srv/solo-lectura", {downloads, false, "the chosen folder /srv/solo-lectura cannot be written"}},
      // What the browser's folder picker stores is a name only.
      {"Exportes", {downloads, false, "the chosen folder \"Exportes\" is not an absolute path"}},
  };
  for (const auto& [chosen, target] : cases) {
    EXPECT_EQ(choose_download_folder(chosen, downloads, state_of), target) << chosen;
  }
}

class DownloadFoldersTest : public testing::Test {
 protected:
  void SetUp() override { home_ = make_test_home("dlf"); }
  // Removing an entry needs write and search rights on the directory holding it, so the home is
  // given them first. The read-only Exportes left by one test is empty, so its own mode does not
  // stop its removal.
  void TearDown() override {
    fs::permissions(home_, fs::perms::owner_all);
    fs::remove_all(home_);
  }
  // A missing file reads as an empty string, just like an empty one, so a comparison with
  // non-empty text also proves that the file exists.
  static std::string read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
  fs::path home_;
};

TEST_F(DownloadFoldersTest, FolderStateReadsTheDisk) {
  fs::create_directory(home_ / "Exportes");
  std::ofstream(home_ / "informe.pdf") << "x";
  EXPECT_EQ(folder_state(home_ / "Exportes"), FolderState::Writable);
  EXPECT_EQ(folder_state(home_ / "Viejos"), FolderState::Missing);
  EXPECT_EQ(folder_state(home_ / "informe.pdf"), FolderState::NotAFolder);
  // A path below a regular file cannot exist, and the lookup fails with a different system error
  // than a plain absence; both must come out as Missing.
  EXPECT_EQ(folder_state(home_ / "informe.pdf" / "x"), FolderState::Missing);
  // Root bypasses permission bits and would still find the folder writable, so this part runs for
  // ordinary users.
  if (::geteuid() != 0) {
    // Read and execute let the folder be listed and entered, but creating a file in it needs the
    // write bit.
    fs::permissions(home_ / "Exportes", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(folder_state(home_ / "Exportes"), FolderState::NotWritable);
  }
}

TEST_F(DownloadFoldersTest, ADownloadLandsInTheChosenFolderUnderTheHostsNameNeverOverAFile) {
  const fs::path chosen = home_ / "Exportes";
  fs::create_directory(chosen);
  std::ofstream(chosen / "ordenes.csv") << "kept";
  DownloadFolders folders(home_ / "Downloads");
  folders.choose(chosen.string());
  std::string error;

  // The name is taken, so a number goes before the extension: ordenes.csv becomes ordenes (1).csv
  // and the existing file keeps its content.
  auto first = folders.reserve("ordenes.csv", &error);
  // Only the last component of a suggested name counts. Joined as it stands, this one would climb
  // two levels above the chosen folder.
  auto climbing = folders.reserve("../../.bashrc", &error);
  ASSERT_TRUE(first && climbing) << error;
  EXPECT_EQ(first->file, chosen / "ordenes (1).csv");
  EXPECT_EQ(climbing->file, chosen / ".bashrc");
  EXPECT_EQ(first->fallback, "");
  EXPECT_EQ(read(chosen / "ordenes.csv"), "kept");
  // Downloads is created when it is needed, not up front; a working choice leaves it absent.
  EXPECT_FALSE(fs::exists(home_ / "Downloads"));
}

TEST_F(DownloadFoldersTest, AChosenFolderThatCannotTakeTheFileGivesWayToDownloadsAndSaysWhy) {
  std::ofstream(home_ / "informe.pdf") << "x";
  // The second value is a fragment of the expected reason. For /proc it is just the path, so the
  // test does not depend on how that refusal is worded.
  const std::pair<std::string, const char*> cases[] = {
      {(home_ / "Viejos").string(), "does not exist"},
      {(home_ / "informe.pdf").string(), "is not a folder"},
      // No one, not even root, makes files there.
      {"/proc", "/proc"},
      {"Exportes", "is not an absolute path"},
  };
  for (const auto& [chosen, why] : cases) {
    // A new object for each case keeps one choice from leaking into the next. The Downloads folder
    // is shared, and the first fallback has to create it.
    DownloadFolders folders(home_ / "Downloads");
    folders.choose(chosen);
    std::string error;
    auto place = folders.reserve("backup.json", &error);
    ASSERT_TRUE(place) << chosen << ": " << error;
    EXPECT_EQ(place->file.parent_path(), home_ / "Downloads") << chosen;
    EXPECT_NE(place->fallback.find(why), std::string::npos) << place->fallback;
    // Frees the name again; otherwise the next case could be given a numbered one.
    fs::remove(place->file);
  }
  // The chosen folder is never made by a download.
  EXPECT_FALSE(fs::exists(home_ / "Viejos"));
}

TEST_F(DownloadFoldersTest, WithoutAChoiceDownloadsAreMadeAndUsedAsBefore) {
  DownloadFolders folders(home_ / "Downloads");
  std::string error;
  auto place = folders.reserve("backup.json", &error);
  ASSERT_TRUE(place) << error;
  EXPECT_EQ(place->file, home_ / "Downloads" / "backup.json");
  EXPECT_EQ(place->fallback, "");

  // A regular file stands where the Downloads folder should be, so no directory can be made there.
  // With no folder left to fall back to, reserve returns nothing and explains itself through the
  // error string.
  std::ofstream(home_ / "blocked") << "x";
  DownloadFolders blocked(home_ / "blocked");
  EXPECT_FALSE(blocked.reserve("backup.json", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST_F(DownloadFoldersTest, TheSaveDialogOpensWhereDownloadsGo) {
  const fs::path chosen = home_ / "Exportes";
  // One object is queried throughout while the disk changes under it, so the answer must be worked
  // out at each call. A folder state remembered from construction or from choose would fail the
  // later checks.
  DownloadFolders folders(home_ / "Downloads");
  EXPECT_EQ(folders.save_dialog_folder(), "");  // no Downloads folder yet: the desktop's own choice
  fs::create_directory(home_ / "Downloads");
  EXPECT_EQ(folders.save_dialog_folder(), (home_ / "Downloads").string());
  folders.choose(chosen.string());
  EXPECT_EQ(folders.save_dialog_folder(), (home_ / "Downloads").string());  // chosen, but missing
  fs::create_directory(chosen);
  EXPECT_EQ(folders.save_dialog_folder(), chosen.string());
}

TEST_F(DownloadFoldersTest, OnlyTheAppsOwnPagesChooseTheFolder) {
  const fs::path chosen = home_ / "Exportes";
  fs::create_directory(chosen);
  DownloadFolders folders(home_ / "Downloads");
  // The cases run in order against one object, so the folder field is the state left by all cases
  // so far. The refused and unrelated commands must leave the first choice standing, and the last
  // case clears it with an empty path.
  struct Case {
    const char* command;
    bool local;
    Json args;
    std::optional<std::pair<bool, Json>> answer;  // nullopt: not this command
    fs::path folder;                              // where downloads go afterwards
  };
  const Case cases[] = {
      {"set_download_folder", true, {{"path", chosen.string()}}, std::pair{true, Json()}, chosen},
      {"set_download_folder",
       false,
       {{"path", "/tmp"}},
       std::pair{false, Json("Command set_download_folder not allowed by ACL")},
       chosen},
      {"set_download_folder",
       true,
       {{"path", 3}},
       std::pair{
           false,
           Json("invalid args `path` for command `set_download_folder`: invalid type: integer `3`, expected a string")},
       chosen},
      {"greet", true, {{"path", "/tmp"}}, std::nullopt, chosen},
      {"set_download_folder", true, {{"path", ""}}, std::pair{true, Json()}, home_ / "Downloads"},
  };
  for (const Case& c : cases) {
    IpcRequest request;
    request.command = c.command;
    request.local = c.local;
    request.args = c.args;
    std::optional<std::pair<bool, Json>> answer;
    // The callback writes to a local variable that is read as soon as handle returns, so the reply
    // has to be given within the call. A false result means the command belongs to someone else,
    // and no answer is compared then.
    const bool handled =
        folders.handle(request, Reply(c.command, [&answer](bool ok, Json value) { answer.emplace(ok, value); }));
    EXPECT_EQ(handled, c.answer.has_value()) << c.args;
    if (handled) {
      EXPECT_EQ(answer, c.answer) << c.args;
    }
    EXPECT_EQ(folders.target().folder, c.folder) << c.args;
  }
}

}  // namespace
}  // namespace corvantis
