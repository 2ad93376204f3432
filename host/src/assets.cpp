/*
 * Answers a page request from the embedded, Brotli-packed asset table. serve_asset reduces the URL
 * to a path, normalises each candidate into a slash-led key and looks it up by binary search; the
 * entry found is then unpacked and given a content type from its leading bytes, or from its
 * extension when those tell nothing. Nothing is cached, so each request unpacks its entry again. A
 * missing or damaged asset comes back as a 500 response with a text body.
 */
#include "assets.h"

#include "percent.h"

#include <algorithm>
#include <cctype>

#include <brotli/decode.h>

namespace corvantis {

const AssetEntry* AssetTable::find(std::string_view key) const {
  // Needs entries sorted by key in byte order; in an unsorted table the search can miss a key that
  // is present.
  auto it = std::lower_bound(entries.begin(), entries.end(), key,
                             [](const AssetEntry& e, std::string_view k) { return e.key < k; });
  // lower_bound gives the first key not below the one sought, which may be a different key, hence
  // the equality test.
  if (it == entries.end() || it->key != key) return nullptr;
  return &*it;
}

std::optional<std::vector<std::uint8_t>> decompress_asset(const AssetEntry& entry, std::string* error) {
  std::vector<std::uint8_t> out(entry.plain_size);
  // Goes in as the buffer's capacity and comes back as the number of bytes written, which is why
  // it is compared with plain_size afterwards.
  std::size_t decoded = out.size();
  // The plain size is known, so a single call decodes into an exact buffer; a stream that
  // does not end at exactly that size is damaged.
  auto result = BrotliDecoderDecompress(entry.size, entry.data, &decoded, out.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.plain_size) {
    if (error) *error = "failed to decompress asset " + std::string(entry.key) + ": damaged Brotli data";
    return std::nullopt;
  }
  return out;
}

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 with `consumed` set to the length of the
// maximal invalid prefix (at least 1), which becomes one replacement character.
std::size_t utf8_sequence(std::string_view s, std::size_t i, std::size_t& consumed) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t need;
  // Bounds for the second byte only; the narrowed cases shut out overlong forms (E0, F0),
  // surrogates (ED) and values above U+10FFFF (F4).
  unsigned char lo = 0x80, hi = 0xBF;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    need = 2;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    need = 3;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    consumed = 1;
    return 0;
  }
  std::size_t k = 1;
  for (; k <= need; ++k) {
    if (i + k >= s.size()) break;
    unsigned char t = b(i + k);
    unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
    if (t < l || t > h) break;
  }
  if (k == need + 1) return need + 1;
  // E2 82 at the end of the text gives 2, hence one replacement character; E0 80 gives 1, and the
  // 80 is then judged alone, hence two.
  consumed = k;
  return 0;
}

bool ends_with(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Content type from the first bytes, or empty when nothing known matches.
std::string sniff(std::span<const std::uint8_t> d) {
  auto starts = [&](std::initializer_list<int> sig) {
    if (d.size() < sig.size()) return false;
    std::size_t i = 0;
    for (int v : sig) {
      // A negative value matches any byte, as for the four size bytes between RIFF and WEBP.
      if (v >= 0 && d[i] != v) return false;
      ++i;
    }
    return true;
  };
  if (starts({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return "image/png";
  if (starts({0xFF, 0xD8, 0xFF})) return "image/jpeg";
  if (starts({'G', 'I', 'F', '8'})) return "image/gif";
  if (starts({'R', 'I', 'F', 'F', -1, -1, -1, -1, 'W', 'E', 'B', 'P'})) return "image/webp";
  if (starts({0x00, 0x00, 0x01, 0x00})) return "image/vnd.microsoft.icon";
  // Two letters alone are weak evidence, so the data must also be longer than the 14-byte BMP file
  // header.
  if (starts({'B', 'M'}) && d.size() > 14) return "image/bmp";
  if (starts({'w', 'O', 'F', 'F'})) return "font/woff";
  if (starts({'w', 'O', 'F', '2'})) return "font/woff2";
  if (starts({'%', 'P', 'D', 'F', '-'})) return "application/pdf";
  if (starts({'P', 'K', 0x03, 0x04})) return "application/zip";
  if (starts({0x1F, 0x8B})) return "application/gzip";

  // HTML: optional byte-order mark and white space, then a known opening tag.
  std::size_t i = 0;
  if (d.size() >= 3 && d[0] == 0xEF && d[1] == 0xBB && d[2] == 0xBF) i = 3;
  while (i < d.size() && (d[i] == ' ' || d[i] == '\t' || d[i] == '\n' || d[i] == '\r' || d[i] == '\f')) ++i;
  std::string head = ascii_lower(
      std::string_view(reinterpret_cast<const char*>(d.data()) + i, std::min<std::size_t>(d.size() - i, 16)));
  for (std::string_view tag : {"<!doctype html", "<html", "<head", "<body", "<script"}) {
    if (head.starts_with(tag)) {
      // The tag name must end there: "<header" is no "<head".
      std::size_t after = tag.size();
      if (after >= head.size() || head[after] == ' ' || head[after] == '>' || head[after] == '\t' ||
          head[after] == '\n' || head[after] == '\r') {
        return "text/html";
      }
    }
  }
  return {};
}

}  // namespace

std::string percent_decode_lossy(std::string_view text) {
  // The result is dereferenced unchecked, which relies on Keep mode giving a value for malformed
  // escapes too.
  const std::string bytes = *percent_decode(text, BadEscape::Keep);
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t consumed = 0;
    std::size_t n = utf8_sequence(bytes, i, consumed);
    if (n) {
      out.append(bytes, i, n);
      i += n;
    } else {
      out.append("\xEF\xBF\xBD");
      // consumed is at least 1, so the loop always moves past bad bytes.
      i += consumed;
    }
  }
  return out;
}

std::string asset_key_for_path(std::string_view path) {
  std::string key;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    // "a//b/./c\d" becomes "/a/b/c/d"; ".." is kept as an ordinary part and not applied.
    if (!part.empty() && part != ".") {
      key.push_back('/');
      key.append(part);
    }
    start = end + 1;
  }
  return key.empty() ? "/" : key;
}

std::string content_type_by_extension(std::string_view key) {
  auto dot = key.rfind('.');
  if (dot == std::string_view::npos) return "application/octet-stream";
  std::string ext = ascii_lower(key.substr(dot + 1));
  if (ext == "js" || ext == "mjs") return "text/javascript";
  if (ext == "css" || ext == "less" || ext == "sass" || ext == "styl") return "text/css";
  if (ext == "csv") return "text/csv";
  if (ext == "html") return "text/html";
  if (ext == "ico") return "image/vnd.microsoft.icon";
  if (ext == "json") return "application/json";
  if (ext == "jsonld") return "application/ld+json";
  if (ext == "mp4") return "video/mp4";
  if (ext == "bin") return "application/octet-stream";
  if (ext == "rtf") return "application/rtf";
  if (ext == "svg") return "image/svg+xml";
  if (ext == "txt") return "text/plain";
  // An unlisted extension ends here, unlike a key with no dot, which is octet-stream.
  return "text/html";
}

std::string content_type_for(std::string_view key, std::span<const std::uint8_t> content) {
  // SVG is text for which sniff has no signature, so the extension decides.
  if (ends_with(key, ".svg")) return content_type_by_extension(key);
  std::string sniffed = sniff(content);
  if (sniffed.empty() || sniffed == "text/plain") return content_type_by_extension(key);
  return sniffed;
}

AssetResponse serve_asset(const AssetTable& table, std::string_view url, std::string_view origin) {
  AssetResponse response;
  response.allow_origin = std::string(origin);

  // 1-2: drop query and fragment, keep what follows the origin.
  url = url.substr(0, url.find_first_of("?#"));
  // An address outside the origin leaves raw empty and so gets the start page.
  std::string_view raw = url.starts_with(origin) ? url.substr(origin.size()) : std::string_view{};
  // 3: one trailing "/", then percent escapes.
  if (raw.ends_with('/')) raw.remove_suffix(1);
  // Decoded after the query was cut, so an escaped %3F or %23 stays part of the file name.
  std::string path = percent_decode_lossy(raw);
  // 4: empty means the start page.
  if (path.empty()) {
    path = "index.html";
  } else if (path.front() == '/') {
    path.erase(0, 1);
  }
  // 5-6: exact key, then the page fallbacks.
  const AssetEntry* entry = nullptr;
  // "docs" is tried as /docs, /docs.html, /docs/index.html and last /index.html. An unknown path
  // therefore gets the start page, and the error below needs a table without that key.
  for (const std::string& candidate : {path, path + ".html", path + "/index.html", std::string("index.html")}) {
    entry = table.find(asset_key_for_path(candidate));
    if (entry) break;
  }
  if (!entry) {
    std::string text = "asset not found: " + asset_key_for_path(path);
    response.status = 500;
    response.content_type = "text/plain";
    response.body.assign(text.begin(), text.end());
    return response;
  }
  // 7: decompress; a damaged entry fails this request only.
  std::string error;
  auto plain = decompress_asset(*entry, &error);
  if (!plain) {
    response.status = 500;
    response.content_type = "text/plain";
    response.body.assign(error.begin(), error.end());
    return response;
  }
  // 8-10: no content security policy is configured, so HTML goes out as it is.
  response.served_key = std::string(entry->key);
  // Typed before the move below, which gives the bytes away.
  response.content_type = content_type_for(entry->key, *plain);
  response.body = std::move(*plain);
  return response;
}

}  // namespace corvantis
