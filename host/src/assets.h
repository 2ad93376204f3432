// The page's files, compiled into the executable, and how a request is answered from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// One packed file: key "/" + path inside dist/, Brotli-compressed bytes, plain size.
struct AssetEntry {
  std::string_view key;
  const std::uint8_t* data;
  std::size_t size;
  std::size_t plain_size;
};

// The packed table (entries sorted by key) and the sorted "'sha256-...'" texts of its scripts.
struct AssetTable {
  std::span<const AssetEntry> entries;
  std::span<const std::string_view> script_hashes;

  const AssetEntry* find(std::string_view key) const;
};

// The table generated from dist/ at build time.
const AssetTable& embedded_assets();

// Decompresses an entry; nothing when its data is damaged (error text in `error`).
std::optional<std::vector<std::uint8_t>> decompress_asset(const AssetEntry& entry, std::string* error);

struct AssetResponse {
  int status = 200;
  std::string content_type;
  std::string served_key;  // key of the entry served; empty on failure
  std::vector<std::uint8_t> body;
  std::string allow_origin;  // Access-Control-Allow-Origin
};

// Answers one request of the webview for `url` from the table; `origin` is the window's
// origin ("corvantis://localhost"). Never touches the disk.
AssetResponse serve_asset(const AssetTable& table, std::string_view url, std::string_view origin);

// Steps of the request algorithm, exposed for tests.
std::string percent_decode_lossy(std::string_view text);  // invalid UTF-8 -> U+FFFD
std::string asset_key_for_path(std::string_view path);    // "a\\b//c" -> "/a/b/c"
std::string content_type_for(std::string_view key, std::span<const std::uint8_t> content);
std::string content_type_by_extension(std::string_view key);

}  // namespace corvantis
