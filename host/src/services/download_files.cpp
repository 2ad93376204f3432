/*
 * Cleans a suggested file name and then claims a file for it on disk, trying numbered variants
 * until one can be created. The claim is the created file itself, left empty and closed, so the
 * name stays taken until the download is written to it.
 */
#include "download_files.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace corvantis {

namespace {
// Counting starts at 0 for the plain name, so at most 10000 names are tried before giving up.
constexpr unsigned kMaxNumbered = 9999;
}

std::filesystem::path downloads_folder(const char* special, const std::filesystem::path& home) {
  if (special && *special) return special;
  return (home.empty() ? std::filesystem::path("/") : home) / "Downloads";
}

std::string safe_download_name(std::string_view suggested) {
  // Both separators count, so "C:\tmp\a.pdf" becomes "a.pdf" although a backslash is an ordinary
  // character in a Linux file name.
  const size_t slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name;
  for (unsigned char c : suggested) {
    if (c < 0x20 || c == 0x7f) continue;
    name.push_back(static_cast<char>(c));
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(name.begin());
  // Names made only of dots, spaces or control characters have been trimmed to nothing by now.
  if (name.empty() || name == "." || name == "..") return "download";
  return name;
}

std::string numbered_name(std::string_view name, unsigned n) {
  if (n == 0) return std::string(name);
  const size_t dot = name.rfind('.');
  // A leading dot does not start an extension: ".profile" becomes ".profile (1)", while "a.tar.gz"
  // becomes "a.tar (1).gz".
  const bool has_ext = dot != std::string_view::npos && dot > 0;
  const std::string_view stem = has_ext ? name.substr(0, dot) : name;
  const std::string_view ext = has_ext ? name.substr(dot) : std::string_view();
  std::string out(stem);
  out += " (" + std::to_string(n) + ")";
  out += ext;
  return out;
}

std::optional<std::filesystem::path> reserve_download_file(const std::filesystem::path& folder, std::string_view name,
                                                           std::string* error, bool create_folder) {
  std::error_code ec;
  if (create_folder) std::filesystem::create_directories(folder, ec);
  if (ec) {
    *error = "cannot create " + folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  for (unsigned n = 0; n <= kMaxNumbered; ++n) {
    std::filesystem::path candidate = folder / numbered_name(name, n);
    // O_EXCL makes the existence test and the creation one step, and also refuses a symbolic link
    // at that name, even a dangling one.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      ::close(fd);
      return candidate;
    }
    // Only a taken name is worth another number; other errors, such as a missing folder, end the
    // search at once.
    if (errno != EEXIST) {
      *error = "cannot create " + candidate.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
  }
  *error = "no free file name for " + std::string(name) + " in " + folder.string();
  return std::nullopt;
}

}  // namespace corvantis
