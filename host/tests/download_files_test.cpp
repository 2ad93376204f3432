/*
 * Covers the path of a download from a suggested name to a file on disk. The name is first reduced
 * to one plain file name, then numbered if taken, and reserve_download_file claims it in the
 * folder. The reservation test works on a real temporary folder, while the others only compare
 * values.
 */
#include "download_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace corvantis {
namespace {
namespace fs = std::filesystem;

TEST(DownloadNames, KeepOneSafeFileName) {
  // Only the part after the last slash or backslash survives, without control characters or
  // trailing dots and spaces. When nothing usable is left, as with `..` or `dir/`, the name is
  // `download`.
  const std::pair<const char*, const char*> cases[] = {
      {"inventario_2025-01-31.csv", "inventario_2025-01-31.csv"},
      {"../../.bashrc", ".bashrc"},
      {"/etc/passwd", "passwd"},
      {"a\\b.json", "b.json"},
      {"bad\nname\t.csv", "badname.csv"},
      {"..", "download"},
      {"", "download"},
      {"dir/", "download"},
      {"report.pdf. ", "report.pdf"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(safe_download_name(in), out) << in;
}

TEST(DownloadNames, NumberBeforeTheExtension) {
  // The number goes before the last extension only, so `backup.tar.gz` becomes `backup.tar
  // (2).gz`. A leading dot does not start an extension, and 0 leaves the name unchanged.
  const std::tuple<const char*, unsigned, const char*> cases[] = {
      {"orders.csv", 0, "orders.csv"},       {"orders.csv", 1, "orders (1).csv"},
      {"orders.csv", 12, "orders (12).csv"}, {"backup.tar.gz", 2, "backup.tar (2).gz"},
      {"README", 1, "README (1)"},           {".env", 1, ".env (1)"},
  };
  for (auto [name, n, out] : cases) EXPECT_EQ(numbered_name(name, n), out) << name << " " << n;
}

TEST(DownloadNames, ReserveNeverTakesAnExistingFile) {
  std::string tmpl = (fs::temp_directory_path() / "dl-XXXXXX").string();
  // mkdtemp writes the final name into the buffer, so `tmpl` is the real folder from here on.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path folder = fs::path(tmpl) / "Downloads";  // created on demand
  std::string error;

  auto first = reserve_download_file(folder, "orders.csv", &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(*first, folder / "orders.csv");
  std::ofstream(*first) << "kept";
  auto second = reserve_download_file(folder, "orders.csv", &error);
  // Nothing is written between these two calls, yet the numbers differ: reserving already creates
  // the file.
  auto third = reserve_download_file(folder, "orders.csv", &error);
  ASSERT_TRUE(second && third) << error;
  EXPECT_EQ(*second, folder / "orders (1).csv");
  EXPECT_EQ(*third, folder / "orders (2).csv");
  std::stringstream kept;
  kept << std::ifstream(*first).rdbuf();
  EXPECT_EQ(kept.str(), "kept");

  // A link in the way is taken, not followed.
  fs::create_symlink("/etc/passwd", folder / "link.txt");
  auto beside = reserve_download_file(folder, "link.txt", &error);
  ASSERT_TRUE(beside) << error;
  EXPECT_EQ(*beside, folder / "link (1).txt");

  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // Root can write regardless of the permission bits, so the refusal is checked for other users
  // only.
  if (::geteuid() != 0) {
    EXPECT_FALSE(reserve_download_file(folder, "new.csv", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  }
  // Write access has to return before remove_all can delete the folder's contents.
  fs::permissions(folder, fs::perms::owner_all);
  fs::remove_all(tmpl);
}

TEST(DownloadsFolder, IsTheDesktopsOwnOrHomeDownloads) {
  EXPECT_EQ(downloads_folder("/home/ana/Descargas", "/home/ana"), fs::path("/home/ana/Descargas"));
  EXPECT_EQ(downloads_folder(nullptr, "/home/ana"), fs::path("/home/ana/Downloads"));
  EXPECT_EQ(downloads_folder("", "/home/ana"), fs::path("/home/ana/Downloads"));
  EXPECT_EQ(downloads_folder(nullptr, ""), fs::path("/Downloads"));
}

}  // namespace
}  // namespace corvantis
