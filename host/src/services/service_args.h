// Strict reading of service arguments: every fault names the argument it is about.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ipc.h"

namespace corvantis {

// An argument fault as the page sees it (the invalid-args text of the host's commands).
struct ArgError {
  std::string text;
};

// Fails on the first key of `object` that is not in `known`.
// `arg` names the object for nested options ("options"); empty for the top level.
bool check_known_keys(const Json& object, std::initializer_list<std::string_view> known, std::string_view command,
                      std::string_view arg, ArgError* error);

// Member `key` of `object` as text. Absent or null gives `fallback`; another type fails.
bool read_text(const Json& object, std::string_view key, std::string_view command, std::string* out, ArgError* error,
               std::string_view arg = {});
bool read_required_text(const Json& object, std::string_view key, std::string_view command, std::string* out,
                        ArgError* error);
bool read_bool(const Json& object, std::string_view key, std::string_view command, bool* out, ArgError* error,
               std::string_view arg = {});

}  // namespace corvantis
