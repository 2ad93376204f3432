/*
 * Keeps the page's open handles in a map from id to entry, with one mutex guarding both the map
 * and the id counter. An entry is released before it is erased, which closes its descriptor or
 * line reader.
 */
#include "open_files.h"

#include <unistd.h>

namespace corvantis {

OpenFiles::~OpenFiles() {
  for (auto& [rid, entry] : entries_) release(entry);
}

void OpenFiles::release(Entry& entry) {
  if (entry.lines) std::fclose(entry.lines);
  if (entry.fd >= 0) ::close(entry.fd);
  entry = {};
}

std::optional<std::uint32_t> OpenFiles::add(Entry entry, std::string* error) {
  std::lock_guard lock(mutex_);
  if (entries_.size() >= kMax) {
    // The table took ownership with the call, so a refused entry is closed here or it would leak.
    release(entry);
    *error = "too many open files: at most " + std::to_string(kMax) + " at once";
    return std::nullopt;
  }
  while (next_rid_ == 0 || entries_.count(next_rid_)) ++next_rid_;
  // The loop has skipped 0, which resource_id refuses, and ids still held, so wrapping past
  // 4294967295 cannot overwrite an open handle.
  const std::uint32_t rid = next_rid_++;
  entries_[rid] = entry;
  return rid;
}

bool OpenFiles::close(std::uint32_t rid) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(rid);
  if (it == entries_.end()) return false;
  release(it->second);
  entries_.erase(it);
  return true;
}

int OpenFiles::dup_fd(std::uint32_t rid) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(rid);
  // The duplicate stays valid if the handle is closed meanwhile, though both share one file
  // offset.
  return it != entries_.end() && it->second.fd >= 0 ? ::dup(it->second.fd) : -1;
}

bool OpenFiles::read_lines(std::uint32_t rid, const std::function<bool(std::FILE*)>& read) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(rid);
  if (it == entries_.end() || !it->second.lines) return false;
  if (!read(it->second.lines)) {
    release(it->second);
    entries_.erase(it);
  }
  return true;
}

std::optional<std::uint32_t> resource_id(const Json& value) {
  if (!value.is_number_unsigned()) return std::nullopt;
  const auto v = value.get<std::uint64_t>();
  if (v == 0 || v > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

std::string invalid_resource_text(std::uint32_t rid) { return "resource id " + std::to_string(rid) + " is invalid"; }

}  // namespace corvantis
