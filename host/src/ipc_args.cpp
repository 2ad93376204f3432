/*
 * Reads a text argument of a command and words the rejection when that fails. required_text_arg
 * puts the cause, a missing key or a wrong type, inside the invalid_args_text frame and rejects
 * the reply itself, so a caller that gets nothing back just returns.
 */
#include "ipc_args.h"

namespace corvantis {

std::string invalid_args_text(std::string_view arg, std::string_view command, std::string_view cause) {
  std::string out = "invalid args `";
  out.append(arg).append("` for command `").append(command).append("`: ").append(cause);
  return out;
}

std::string missing_key_cause(std::string_view command, std::string_view key) {
  std::string out = "command ";
  out.append(command).append(" missing required key ").append(key);
  return out;
}

std::string type_error_cause(const Json& value, std::string_view expected) {
  std::string found;
  switch (value.type()) {
    case Json::value_t::null:
      found = "null";
      break;
    case Json::value_t::boolean:
      found = std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
      break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      found = "integer `" + value.dump() + "`";
      break;
    case Json::value_t::number_float:
      found = "floating point `" + value.dump() + "`";
      break;
    case Json::value_t::string:
      // dump adds the quotes and escapes non-ASCII; the replace handler keeps invalid UTF-8 from
      // throwing here.
      found = "string " + value.dump(-1, ' ', true, Json::error_handler_t::replace);
      break;
    case Json::value_t::array:
      found = "sequence";
      break;
    case Json::value_t::object:
      found = "map";
      break;
    default:
      found = "value";
      break;
  }
  std::string out = "invalid type: ";
  out.append(found).append(", expected ").append(expected);
  return out;
}

// A key that is present but null is a type error, not a missing key: "invalid type: null, expected
// a string". An empty text is accepted.
std::optional<std::string> required_text_arg(const IpcRequest& request, std::string_view key, const Reply& reply) {
  auto it = request.args.find(key);
  if (it == request.args.end()) {
    reply.reject(invalid_args_text(key, request.command, missing_key_cause(request.command, key)));
    return std::nullopt;
  }
  if (!it->is_string()) {
    reply.reject(invalid_args_text(key, request.command, type_error_cause(*it, "a string")));
    return std::nullopt;
  }
  return it->get<std::string>();
}

}  // namespace corvantis
