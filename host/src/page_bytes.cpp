/*
 * Keeps byte vectors under random keys, with one mutex guarding the map for put and take.
 */
#include "page_bytes.h"

#include "ipc_channel.h"

namespace corvantis {

std::string PageBytes::put(std::vector<std::uint8_t> bytes) {
  std::string key = make_invoke_key();  // 128 random bits: not guessable by another page
  std::lock_guard lock(mutex_);
  waiting_.emplace(key, std::move(bytes));
  return key;
}

std::optional<std::vector<std::uint8_t>> PageBytes::take(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = waiting_.find(key);
  if (it == waiting_.end()) return std::nullopt;
  // Moving out and erasing under one lock means two callers with the same key cannot both succeed.
  std::vector<std::uint8_t> bytes = std::move(it->second);
  waiting_.erase(it);
  return bytes;
}

}  // namespace corvantis
