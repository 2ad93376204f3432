// Bytes an answer hands to the page. They wait here under a fresh key until the page fetches
// them once from the app's own scheme, so a large file crosses to the page as a stream
// instead of as a script several times its size.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

class PageBytes {
 public:
  // Where the page fetches them: the app's origin, this path, the key.
  static constexpr std::string_view kPath = "/__host_bytes/";

  // Keeps `bytes` and gives the key they are fetched by. Any thread.
  std::string put(std::vector<std::uint8_t> bytes);
  // Hands the bytes over once; nothing for an unknown or spent key. Any thread.
  std::optional<std::vector<std::uint8_t>> take(std::string_view key);

 private:
  std::mutex mutex_;
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> waiting_;
};

}  // namespace corvantis
