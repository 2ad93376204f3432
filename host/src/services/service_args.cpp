/*
 * Checks and reads the arguments of a page's command. Each reader returns false with a full
 * message in `error` on bad input, and callers pass that text to the reply.
 */
#include "service_args.h"

#include "ipc_args.h"

namespace corvantis {
namespace {

// Names a nested field by its parent: "options" and "path" give "options.path", an empty parent
// gives "path".
std::string arg_name(std::string_view arg, std::string_view key) {
  return arg.empty() ? std::string(key) : std::string(arg) + "." + std::string(key);
}

}  // namespace

bool check_known_keys(const Json& object, std::initializer_list<std::string_view> known, std::string_view command,
                      std::string_view arg, ArgError* error) {
  // Other kinds of value are refused before the loop, which needs keys to walk.
  if (!object.is_object()) {
    error->text = invalid_args_text(arg.empty() ? "args" : arg, command, type_error_cause(object, "a map"));
    return false;
  }
  for (const auto& [key, value] : object.items()) {
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    if (found) continue;
    std::string cause = "unknown field `" + key + "`, ";
    cause += known.size() == 0 ? "there are no fields" : "expected one of";
    bool first = true;
    // With `url` and `with` known, a key `foo` gives "unknown field `foo`, expected one of `url`,
    // `with`". The first unknown key met ends the check.
    for (std::string_view k : known) {
      cause.append(first ? " `" : ", `").append(k).append("`");
      first = false;
    }
    error->text = invalid_args_text(arg_name(arg, key), command, cause);
    return false;
  }
  return true;
}

bool read_text(const Json& object, std::string_view key, std::string_view command, std::string* out, ArgError* error,
               std::string_view arg) {
  auto it = object.find(key);
  // Absent and null count as not given: `*out` keeps the caller's default and the call succeeds.
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error->text = invalid_args_text(arg_name(arg, key), command, type_error_cause(*it, "a string"));
    return false;
  }
  *out = it->get<std::string>();
  return true;
}

bool read_required_text(const Json& object, std::string_view key, std::string_view command, std::string* out,
                        ArgError* error) {
  if (object.find(key) == object.end()) {
    error->text = invalid_args_text(key, command, missing_key_cause(command, key));
    return false;
  }
  auto it = object.find(key);
  // Unlike in read_text, null is refused here, as a wrong type and not as a missing key.
  if (!it->is_string()) {
    error->text = invalid_args_text(key, command, type_error_cause(*it, "a string"));
    return false;
  }
  *out = it->get<std::string>();
  return true;
}

bool read_bool(const Json& object, std::string_view key, std::string_view command, bool* out, ArgError* error,
               std::string_view arg) {
  auto it = object.find(key);
  // As in read_text, the caller's default survives an absent or null value.
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_boolean()) {
    error->text = invalid_args_text(arg_name(arg, key), command, type_error_cause(*it, "a boolean"));
    return false;
  }
  *out = it->get<bool>();
  return true;
}

}  // namespace corvantis
