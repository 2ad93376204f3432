/*
 * Decides whether a path or URL argument falls inside what the page may touch. resolve_path walks
 * the text component by component on the real file system, following links, and FsScope::check
 * compares the result with entries resolved the same way, deny list first. The allow list starts
 * with the app's own folders and grows at run time through allow_file and allow_directory; the
 * mutex guards both lists. A caller must go on with the resolved path from the check, not the raw
 * text, since the former is what was matched. The URL checks look at the text alone and keep no
 * state.
 */
#include "scopes.h"

#include "percent.h"

#include <array>
#include <deque>
#include <system_error>

namespace corvantis {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // what the kernel allows before ELOOP

bool has_control_char(std::string_view text) {
  // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below 0x20.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

// Only text is lower-cased, so prefix must be given in lower case.
bool starts_with_ci(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != prefix[i]) return false;
  }
  return true;
}

// "file:///a/b", "file://localhost/a/b" or "file:/a/b" → "/a/b", percent-decoded.
std::optional<std::string> file_url_path(std::string_view url, std::string* error) {
  std::string_view rest = url.substr(5);  // after "file:"
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !(host.size() == 9 && starts_with_ci(host, "localhost"))) {
      *error = "not a local file URL: " + std::string(url);
      return std::nullopt;
    }
    // A URL with a host and no path leaves nothing here and fails the leading-slash test below.
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  // Cut before decoding, so "file:/a%23b#c" yields "/a#b": an escaped # belongs to the name.
  rest = rest.substr(0, rest.find_first_of("?#"));
  auto decoded = percent_decode(rest, BadEscape::Refuse);
  if (!decoded || !decoded->starts_with('/')) {
    *error = "invalid file URL: " + std::string(url);
    return std::nullopt;
  }
  return decoded;
}

void push_components(std::deque<std::string>& queue, std::string_view path, bool front) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = path.find('/', start);
    const std::string_view part =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Inserted as a block to keep its order: a link target x/y put ahead of z gives x, y, z.
  if (front) {
    queue.insert(queue.begin(), parts.begin(), parts.end());
  } else {
    queue.insert(queue.end(), parts.begin(), parts.end());
  }
}

bool is_below(const fs::path& path, const fs::path& root) {
  const std::string& p = path.native();
  const std::string& r = root.native();
  // The root already ends in its separator, so the general test would look for a second slash.
  if (r == "/") return p.size() > 1 && p.front() == '/';
  // For /data/app this accepts /data/app/f and refuses /data/appx/f, whose character at index 9 is
  // not a slash.
  return p.size() > r.size() + 1 && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/';
}

}  // namespace

std::optional<fs::path> resolve_path(std::string_view raw, std::string* error) {
  std::string scratch;
  if (!error) error = &scratch;
  if (raw.find('\0') != std::string_view::npos) {
    *error = "path contains a NUL character";
    return std::nullopt;
  }
  std::string text;
  if (starts_with_ci(raw, "file:")) {
    auto decoded = file_url_path(raw, error);
    if (!decoded) return std::nullopt;
    // Checked again because %00 becomes a NUL only through decoding.
    if (decoded->find('\0') != std::string::npos) {
      *error = "path contains a NUL character";
      return std::nullopt;
    }
    text = std::move(*decoded);
  } else {
    text.assign(raw);
  }
  if (text.empty() || text.front() != '/') {
    *error = "path must be absolute: " + std::string(raw);
    return std::nullopt;
  }

  std::deque<std::string> pending;
  push_components(pending, text, false);
  fs::path current("/");
  int links = 0;
  while (!pending.empty()) {
    const std::string part = std::move(pending.front());
    pending.pop_front();
    if (part == "..") {
      // Applied after the links before it were followed, as the kernel does. At the root
      // parent_path returns the root, so ".." cannot climb above it.
      current = current.parent_path();
      continue;
    }
    fs::path next = current / part;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(next, ec);
    // Tested before ec, which may be set for a missing name too.
    if (st.type() == fs::file_type::not_found) {
      current = std::move(next);  // nothing there: keep the name as written
      continue;
    }
    if (ec) {
      *error = "cannot resolve path " + std::string(raw) + ": " + ec.message();
      return std::nullopt;
    }
    if (st.type() != fs::file_type::symlink) {
      current = std::move(next);
      continue;
    }
    // The budget is shared by the whole walk, so a link cycle ends at the 41st link.
    if (++links > kMaxLinks) {
      *error = "too many levels of symbolic links: " + std::string(raw);
      return std::nullopt;
    }
    const fs::path target = fs::read_symlink(next, ec);
    if (ec) {
      *error = "cannot resolve path " + std::string(raw) + ": " + ec.message();
      return std::nullopt;
    }
    // A relative target continues from current, which is still the folder holding the link.
    if (target.is_absolute()) current = "/";
    push_components(pending, target.native(), true);
  }
  return current;
}

bool entry_matches(const ScopeEntry& entry, const fs::path& resolved) {
  switch (entry.reach) {
    case Reach::Self:
      return resolved == entry.root;
    case Reach::Children:
      // parent_path of / is / itself, so without the first test the root would count as its own
      // child.
      return resolved != entry.root && resolved.parent_path() == entry.root;
    case Reach::Descendants:
      return is_below(resolved, entry.root);
  }
  return false;
}

FsScope::FsScope(const AppPaths& folders) {
  const std::array<const fs::path*, 5> roots = {&folders.config, &folders.data, &folders.local_data, &folders.cache,
                                                &folders.log};
  for (const fs::path* root : roots) allow_.push_back({*root, Reach::Self});
  for (const fs::path* root : roots) {
    allow_.push_back({*root, Reach::Self});
    allow_.push_back({*root, Reach::Descendants});
  }
  // The profile folder itself is denied too, not only what is inside it.
  deny_.push_back({folders.webview_profile(), Reach::Self});
  // The profile lies under local_data, which the allow list covers at any depth; the deny entries
  // are what keep it out.
  deny_.push_back({folders.webview_profile(), Reach::Descendants});
}

PathCheck FsScope::check(std::string_view raw) const {
  PathCheck result;
  auto resolved = resolve_path(raw, &result.error);
  if (!resolved) return result;

  std::vector<ScopeEntry> allow, deny;
  {
    // Copied so that the lock is not held while matching, which reads the file system.
    std::lock_guard lock(mutex_);
    allow = allow_;
    deny = deny_;
  }
  // Entries are resolved like the argument, so a link on either side cannot hide a match.
  auto matches = [&](const ScopeEntry& entry) {
    auto root = resolve_path(entry.root.native(), nullptr);
    return root && entry_matches({*root, entry.reach}, *resolved);
  };
  for (const ScopeEntry& entry : deny) {
    if (matches(entry)) {
      result.error = forbidden_path(raw);
      return result;
    }
  }
  for (const ScopeEntry& entry : allow) {
    if (matches(entry)) {
      result.allowed = true;
      result.resolved = std::move(*resolved);
      return result;
    }
  }
  result.error = forbidden_path(raw);
  return result;
}

void FsScope::allow_file(const fs::path& path) {
  auto resolved = resolve_path(path.native(), nullptr);
  // A choice that cannot be resolved is dropped without a report. A file not yet created still
  // resolves, since missing names are kept.
  if (!resolved) return;
  std::lock_guard lock(mutex_);
  allow_.push_back({*resolved, Reach::Self});
}

void FsScope::allow_directory(const fs::path& path) {
  auto resolved = resolve_path(path.native(), nullptr);
  if (!resolved) return;
  std::lock_guard lock(mutex_);
  allow_.push_back({*resolved, Reach::Self});
  // The reach is one level: for a picked /x, /x/a is allowed but /x/a/b is not.
  allow_.push_back({*resolved, Reach::Children});
}

std::vector<ScopeEntry> FsScope::allow_entries() const {
  std::lock_guard lock(mutex_);
  return allow_;
}

std::vector<ScopeEntry> FsScope::deny_entries() const {
  std::lock_guard lock(mutex_);
  return deny_;
}

std::string forbidden_path(std::string_view raw) { return "forbidden path: " + std::string(raw); }

bool opener_url_allowed(std::string_view url) {
  if (has_control_char(url)) return false;
  for (std::string_view prefix : {"mailto:", "tel:", "http://", "https://"}) {
    if (url.starts_with(prefix)) return true;
  }
  return false;
}

bool shell_open_allowed(std::string_view value) {
  if (has_control_char(value)) return false;
  for (std::string_view prefix : {"mailto:", "tel:", "http://", "https://"}) {
    if (!value.starts_with(prefix)) continue;
    const std::string_view rest = value.substr(prefix.size());
    if (rest.size() < 2) return false;
    const char c = rest.front();
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return word;
  }
  return false;
}

}  // namespace corvantis
