// A small asset table built in memory for tests.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <brotli/encode.h>

#include "assets.h"

namespace corvantis::testing {

// Compresses each added file with Brotli and keeps its key, stored bytes and plain size at the
// same index of three containers. A call to table() then builds the entries from those containers.
// The entries carry raw pointers into the stored bytes, so the fixture must outlive their use.
class FixtureTable {
 public:
  // Adds a file; `damaged` stores bytes that are no valid Brotli stream.
  FixtureTable& add(std::string key, const std::string& plain, bool damaged = false) {
    std::vector<std::uint8_t> stored;
    if (damaged) {
      stored = {0x1b, 0xff, 0x00, 0x13, 0x37, 0x42};
    } else {
      std::size_t size = BrotliEncoderMaxCompressedSize(plain.size()) + 16;
      stored.resize(size);
      BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plain.size(),
                            reinterpret_cast<const std::uint8_t*>(plain.data()), &size, stored.data());
      // size went in as the buffer's capacity and came back as the compressed length, so this cuts
      // off the unused tail.
      stored.resize(size);
    }
    keys_.push_back(std::move(key));
    data_.push_back(std::move(stored));
    entries_.clear();
    plain_sizes_.push_back(plain.size());
    return *this;
  }

  AssetTable table() {
    entries_.clear();
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      entries_.push_back({keys_[i], data_[i].data(), data_[i].size(), plain_sizes_[i]});
    }
    // Sorting by key lets tests add files in any order.
    std::sort(entries_.begin(), entries_.end(), [](const AssetEntry& a, const AssetEntry& b) { return a.key < b.key; });
    return AssetTable{entries_, {}};
  }

 private:
  std::deque<std::string> keys_;
  std::deque<std::vector<std::uint8_t>> data_;
  std::vector<std::size_t> plain_sizes_;
  std::vector<AssetEntry> entries_;
};

}  // namespace corvantis::testing
