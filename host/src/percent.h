// Percent escapes ("%41" → "A"): the one decoder of the host, for file URLs, URI-encoded
// headers and the page's asset addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

enum class BadEscape {
  Refuse,  // a "%" without two hex digits makes the whole text invalid
  Keep,    // such a "%" stays as it is
};

// The bytes the escapes stand for. The result may hold any byte, NUL and invalid UTF-8
// included: the caller decides what it accepts.
std::optional<std::string> percent_decode(std::string_view text, BadEscape bad);

}  // namespace corvantis
