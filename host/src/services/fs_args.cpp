#include "fs_args.h"

#include "ipc_args.h"
#include "percent.h"

namespace corvantis {
namespace {

bool read_mode(const Json& options, std::string_view command, unsigned* out, ArgError* error) {
  auto it = options.find("mode");
  if (it == options.end() || it->is_null()) return true;
  if (!it->is_number_unsigned() || it->get<std::uint64_t>() > 07777) {
    error->text =
        invalid_args_text("options.mode", command, type_error_cause(*it, "a permission mode from 0 to 0o7777"));
    return false;
  }
  *out = static_cast<unsigned>(it->get<std::uint64_t>());
  return true;
}

bool is_null_or_absent(const Json& options) { return options.is_null(); }

}  // namespace

bool valid_utf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > text.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::optional<std::string> decode_uri_component(std::string_view text) {
  auto out = percent_decode(text, BadEscape::Refuse);
  if (!out || out->find('\0') != std::string::npos || !valid_utf8(*out)) return std::nullopt;
  return out;
}

std::optional<WriteOptions> parse_write_options(const Json& options, std::string_view command, ArgError* error) {
  WriteOptions w;
  if (is_null_or_absent(options)) return w;
  if (!check_known_keys(options, {"append", "create", "createNew", "mode"}, command, "options", error) ||
      !read_bool(options, "append", command, &w.append, error, "options") ||
      !read_bool(options, "create", command, &w.create, error, "options") ||
      !read_bool(options, "createNew", command, &w.create_new, error, "options") ||
      !read_mode(options, command, &w.mode, error)) {
    return std::nullopt;
  }
  return w;
}

std::optional<OpenOptions> parse_open_options(const Json& options, std::string_view command, ArgError* error) {
  OpenOptions o;
  if (is_null_or_absent(options)) {
    o.read = true;
    return o;
  }
  if (!check_known_keys(options, {"read", "write", "append", "truncate", "create", "createNew", "mode"}, command,
                        "options", error) ||
      !read_bool(options, "read", command, &o.read, error, "options") ||
      !read_bool(options, "write", command, &o.write, error, "options") ||
      !read_bool(options, "append", command, &o.append, error, "options") ||
      !read_bool(options, "truncate", command, &o.truncate, error, "options") ||
      !read_bool(options, "create", command, &o.create, error, "options") ||
      !read_bool(options, "createNew", command, &o.create_new, error, "options") ||
      !read_mode(options, command, &o.mode, error)) {
    return std::nullopt;
  }
  if (!o.read && !o.write && !o.append) o.read = true;
  return o;
}

std::optional<MkdirOptions> parse_mkdir_options(const Json& options, std::string_view command, ArgError* error) {
  MkdirOptions m;
  if (is_null_or_absent(options)) return m;
  if (!check_known_keys(options, {"recursive", "mode"}, command, "options", error) ||
      !read_bool(options, "recursive", command, &m.recursive, error, "options") ||
      !read_mode(options, command, &m.mode, error)) {
    return std::nullopt;
  }
  return m;
}

bool parse_no_options(const Json& options, std::string_view command, ArgError* error) {
  return is_null_or_absent(options) || check_known_keys(options, {}, command, "options", error);
}

}  // namespace corvantis
