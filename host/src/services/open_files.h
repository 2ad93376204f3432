// Files a page holds open by id: `fs` opens and uses them, `resources` closes them. Safe to
// use from any thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "ipc.h"

namespace corvantis {

class OpenFiles {
 public:
  // One handle: a descriptor (fs `open`) or a line reader (fs `read_text_file_lines`).
  struct Entry {
    int fd = -1;
    std::FILE* lines = nullptr;
  };
  // Handles a page may hold at once.
  static constexpr std::size_t kMax = 64;

  OpenFiles() = default;
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;
  ~OpenFiles();  // closes what is still open

  // Takes the entry and gives its id; closes it and says why when the table is full.
  std::optional<std::uint32_t> add(Entry entry, std::string* error);
  // Closes the handle; false when no handle has this id.
  bool close(std::uint32_t rid);
  // A copy of the handle's descriptor for the caller to close, or -1 when `rid` is no open file.
  int dup_fd(std::uint32_t rid);
  // Runs `read` on the line reader with the table locked, so no one closes it meanwhile; a
  // false from `read` (the reader is done) closes it. False when `rid` is no line reader.
  bool read_lines(std::uint32_t rid, const std::function<bool(std::FILE*)>& read);

 private:
  static void release(Entry& entry);

  std::mutex mutex_;
  std::map<std::uint32_t, Entry> entries_;
  std::uint32_t next_rid_ = 1;
};

// A resource id as the page sends it: a whole number from 1 to 2^32-1.
std::optional<std::uint32_t> resource_id(const Json& value);

// "resource id {rid} is invalid"
std::string invalid_resource_text(std::uint32_t rid);

}  // namespace corvantis
