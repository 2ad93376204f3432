// Path and URL scopes that limit what the granted service commands may touch.
// Platform-free: the caller passes the folders and the environment's values.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_paths.h"

namespace corvantis {

// Resolves a path argument the way the kernel would walk it: "." and repeated
// separators dropped, ".." applied, every existing symbolic link followed (missing
// tails kept as written). Accepts an absolute path or a local "file:" URL. nullopt with
// `error` set when the text is no such path or the links loop.
std::optional<std::filesystem::path> resolve_path(std::string_view raw, std::string* error);

// How far an entry reaches from its folder.
enum class Reach {
  Self,         // the path itself
  Children,     // the entries directly in the folder
  Descendants,  // everything below the folder, at any depth
};

struct ScopeEntry {
  std::filesystem::path root;
  Reach reach;
};

bool entry_matches(const ScopeEntry& entry, const std::filesystem::path& resolved);

struct PathCheck {
  bool allowed = false;
  std::filesystem::path resolved;  // the path to operate on when allowed
  std::string error;               // the refusal text otherwise
};

// The file-system scope: the application's own folders, minus the webview profile,
// plus what the user picks in a dialog during this run. Thread-safe.
class FsScope {
 public:
  explicit FsScope(const AppPaths& folders);

  // Resolves `raw` and checks it: a deny entry wins over every allow entry.
  PathCheck check(std::string_view raw) const;

  // Run-time extensions from the dialogs: a file chosen to save, a folder picked.
  void allow_file(const std::filesystem::path& path);
  void allow_directory(const std::filesystem::path& path);

  std::vector<ScopeEntry> allow_entries() const;
  std::vector<ScopeEntry> deny_entries() const;

 private:
  mutable std::mutex mutex_;
  std::vector<ScopeEntry> allow_;
  std::vector<ScopeEntry> deny_;
};

// "forbidden path: <path>"
std::string forbidden_path(std::string_view raw);

// The opener's URL scope: mailto:*, tel:*, http://*, https://*.
bool opener_url_allowed(std::string_view url);

// The shell's scope for `open`: one of the four prefixes, a word character, and at
// least one more character.
bool shell_open_allowed(std::string_view value);

}  // namespace corvantis
