// Arguments of the file-system commands: the URI-encoded path header of a raw write, and
// the options objects. GTK-free.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service_args.h"

namespace corvantis {

// True when `text` is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool valid_utf8(std::string_view text);

// Decodes a URI component ("%2Fhome%2Fa%20b" → "/home/a b"). nullopt for a broken escape,
// a decoded NUL, or bytes that are not UTF-8.
std::optional<std::string> decode_uri_component(std::string_view text);

// How a write opens its file. The default creates the file or replaces its content.
struct WriteOptions {
  bool append = false;
  bool create = true;
  bool create_new = false;  // fail when the file exists
  unsigned mode = 0666;     // before the umask, for a new file
};

// How `open` opens a file handle; nothing set means read only.
struct OpenOptions {
  bool read = false;
  bool write = false;
  bool append = false;
  bool truncate = false;
  bool create = false;
  bool create_new = false;
  unsigned mode = 0666;
};

struct MkdirOptions {
  bool recursive = false;
  unsigned mode = 0777;
};

// Readers of the `options` argument (a JSON object, null or absent → defaults).
std::optional<WriteOptions> parse_write_options(const Json& options, std::string_view command, ArgError* error);
std::optional<OpenOptions> parse_open_options(const Json& options, std::string_view command, ArgError* error);
std::optional<MkdirOptions> parse_mkdir_options(const Json& options, std::string_view command, ArgError* error);
// Options of the commands that take none but may be sent an empty object.
bool parse_no_options(const Json& options, std::string_view command, ArgError* error);

}  // namespace corvantis
