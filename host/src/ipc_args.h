// Argument reading for commands, with the rejection texts the page receives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ipc.h"

namespace corvantis {

// "invalid args `{arg}` for command `{command}`: {cause}"
std::string invalid_args_text(std::string_view arg, std::string_view command, std::string_view cause);
// "command {command} missing required key {key}"
std::string missing_key_cause(std::string_view command, std::string_view key);
// What a JSON reader says when `value` is not of the expected kind, e.g.
// "invalid type: integer `42`, expected a string".
std::string type_error_cause(const Json& value, std::string_view expected);

// Reads the required text argument `key`; on failure rejects `reply` and returns nothing.
std::optional<std::string> required_text_arg(const IpcRequest& request, std::string_view key, const Reply& reply);

}  // namespace corvantis
