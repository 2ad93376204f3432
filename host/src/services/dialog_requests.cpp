/*
 * Turns the JSON arguments of the message, open and save commands into typed requests, and a
 * pressed button back into a label. Each request reader checks the keys before the values and
 * stops at the first failure, which leaves its text in the error. Helpers that look inside a
 * nested value report only a cause; their caller adds the argument and command names through
 * invalid_args_text. Nothing here touches a window or the disk: save_start asks its folder
 * question through a callback.
 */
#include "dialog_requests.h"

#include <cctype>
#include <filesystem>

#include "ipc_args.h"

namespace corvantis {
namespace {

// Lengths are compared first, so the loop can index both texts, and a prefix such as "warn" does
// not match "warning". The casts matter because tolower is undefined for a negative char, which
// bytes above 0x7F can be.
bool equals_ci(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// A list of exactly `count` texts.
bool text_list(const Json& value, size_t count, std::vector<std::string>* out, std::string* cause) {
  if (!value.is_array()) {
    *cause = type_error_cause(value, "a sequence of " + std::to_string(count) + " strings");
    return false;
  }
  // The count is settled before the items are read, so after a true return the callers may index
  // the list up to count - 1 without further checks.
  if (value.size() != count) {
    *cause = "invalid length " + std::to_string(value.size()) + ", expected " + std::to_string(count) + " labels";
    return false;
  }
  for (const Json& item : value) {
    if (!item.is_string()) {
      *cause = type_error_cause(item, "a string");
      return false;
    }
    out->push_back(item.get<std::string>());
  }
  return true;
}

// Absent or null filters succeed and leave `out` empty. On failure `out` may already hold the
// earlier filters, which does no harm because parse_open_request and parse_save_request then drop
// the whole request.
bool read_filters(const Json& options, std::string_view command, std::vector<FileFilter>* out, ArgError* error) {
  auto it = options.find("filters");
  if (it == options.end() || it->is_null()) return true;
  auto fail = [&](const std::string& cause) {
    error->text = invalid_args_text("options.filters", command, cause);
    return false;
  };
  if (!it->is_array()) return fail(type_error_cause(*it, "a sequence of filters"));
  for (const Json& entry : *it) {
    if (!entry.is_object()) return fail(type_error_cause(entry, "a filter with `name` and `extensions`"));
    FileFilter filter;
    auto name = entry.find("name");
    auto extensions = entry.find("extensions");
    if (name == entry.end()) return fail("missing field `name`");
    if (!name->is_string()) return fail(type_error_cause(*name, "a string"));
    if (extensions == entry.end()) return fail("missing field `extensions`");
    if (!extensions->is_array()) return fail(type_error_cause(*extensions, "a sequence of strings"));
    // Unknown fields are looked for only after both required ones have passed, so {"nme":
    // "Images"} is reported as a missing `name` rather than as an unknown `nme`.
    for (const auto& [key, value] : entry.items()) {
      if (key != "name" && key != "extensions") {
        return fail("unknown field `" + key + "`, expected `name` or `extensions`");
      }
    }
    filter.name = name->get<std::string>();
    // An empty extension list is accepted and gives a filter with a name only.
    for (const Json& ext : *extensions) {
      if (!ext.is_string()) return fail(type_error_cause(ext, "a string"));
      filter.extensions.push_back(ext.get<std::string>());
    }
    out->push_back(std::move(filter));
  }
  return true;
}

// The `options` object of `open` and `save`; absent or null means no options.
const Json* options_of(const Json& args, std::string_view command, ArgError* error) {
  // Static because its address is returned: the empty object must outlive the call. Otherwise the
  // returned pointer points into `args`, so it is valid only as long as the caller's JSON is.
  static const Json kEmpty = Json::object();
  if (!check_known_keys(args, {"options"}, command, {}, error)) return nullptr;
  auto it = args.find("options");
  if (it == args.end() || it->is_null()) return &kEmpty;
  if (!it->is_object()) {
    error->text = invalid_args_text("options", command, type_error_cause(*it, "a map"));
    return nullptr;
  }
  return &*it;
}

}  // namespace

MessageKind message_kind_from_text(std::string_view kind) {
  if (equals_ci(kind, "warning")) return MessageKind::Warning;
  if (equals_ci(kind, "error")) return MessageKind::Error;
  return MessageKind::Info;
}

// An answer is found even when the response has no matching button, by falling back from Cancel to
// No to primary. With YesNo, Closed gives "No"; with OkCancel, a No response gives "Cancel"; with
// Ok alone, every response gives "Ok".
std::string MessageButtons::answer(MessageResponse response) const {
  switch (response) {
    case MessageResponse::Primary:
      return primary;
    case MessageResponse::No:
      if (no) return *no;
      break;
    case MessageResponse::Cancel:
    case MessageResponse::Closed:
      break;
  }
  if (cancel) return *cancel;
  if (no) return *no;
  return primary;
}

std::optional<MessageButtons> parse_message_buttons(const Json& value, std::string* cause) {
  // Starts as the plain "Ok" box, so the null and "Ok" cases return it untouched and the other
  // forms overwrite only the labels they have.
  MessageButtons b;
  if (value.is_null()) return b;
  if (value.is_string()) {
    const std::string name = value.get<std::string>();
    if (name == "Ok") return b;
    if (name == "OkCancel") {
      b.cancel = "Cancel";
      return b;
    }
    if (name == "YesNo" || name == "YesNoCancel") {
      b.primary = "Yes";
      b.no = "No";
      if (name == "YesNoCancel") b.cancel = "Cancel";
      return b;
    }
    *cause = "unknown variant `" + name +
             "`, expected one of `Ok`, `OkCancel`, `YesNo`, `YesNoCancel`, "
             "`OkCustom`, `OkCancelCustom`, `YesNoCancelCustom`";
    return std::nullopt;
  }
  // Exactly one key is required, because that key is the name of the set. An empty object or one
  // naming two sets is refused here, which also makes value.begin() below valid to read.
  if (!value.is_object() || value.size() != 1) {
    *cause = type_error_cause(value, "a button set name or an object with one custom button set");
    return std::nullopt;
  }
  const auto first = value.begin();
  const std::string& name = first.key();
  const Json& labels = first.value();
  std::vector<std::string> list;
  if (name == "OkCustom") {
    if (!labels.is_string()) {
      *cause = type_error_cause(labels, "a string");
      return std::nullopt;
    }
    b.primary = labels.get<std::string>();
    return b;
  }
  if (name == "OkCancelCustom") {
    if (!text_list(labels, 2, &list, cause)) return std::nullopt;
    b.primary = list[0];
    b.cancel = list[1];
    return b;
  }
  if (name == "YesNoCancelCustom") {
    // The order in the page's array is yes, no, cancel: ["Save", "Discard", "Back"] makes primary
    // "Save", no "Discard" and cancel "Back".
    if (!text_list(labels, 3, &list, cause)) return std::nullopt;
    b.primary = list[0];
    b.no = list[1];
    b.cancel = list[2];
    return b;
  }
  *cause = "unknown variant `" + name +
           "`, expected one of `OkCustom`, `OkCancelCustom`, "
           "`YesNoCancelCustom`";
  return std::nullopt;
}

std::optional<MessageRequest> parse_message_request(const Json& args, ArgError* error) {
  constexpr std::string_view cmd = "message";
  if (!check_known_keys(args, {"message", "title", "kind", "buttons"}, cmd, {}, error)) return std::nullopt;
  MessageRequest r;
  if (!read_required_text(args, "message", cmd, &r.message, error)) return std::nullopt;
  if (!read_text(args, "title", cmd, &r.title, error)) return std::nullopt;
  std::string kind;
  if (!read_text(args, "kind", cmd, &kind, error)) return std::nullopt;
  // Unknown kinds are not an error: the mapping turns an empty or unfamiliar text into an
  // information box.
  r.kind = message_kind_from_text(kind);
  // Without the key the request keeps its default "Ok" button; an explicit null reaches the same
  // result through parse_message_buttons.
  if (auto it = args.find("buttons"); it != args.end()) {
    std::string cause;
    auto buttons = parse_message_buttons(*it, &cause);
    if (!buttons) {
      error->text = invalid_args_text("buttons", cmd, cause);
      return std::nullopt;
    }
    r.buttons = std::move(*buttons);
  }
  return r;
}

std::optional<OpenRequest> parse_open_request(const Json& args, ArgError* error) {
  constexpr std::string_view cmd = "open";
  const Json* options = options_of(args, cmd, error);
  if (!options) return std::nullopt;
  if (!check_known_keys(*options, {"title", "defaultPath", "filters", "directory", "multiple"}, cmd, "options",
                        error)) {
    return std::nullopt;
  }
  OpenRequest r;
  // The chain short-circuits, so `error` describes the first field that failed and later fields
  // are not read.
  if (!read_text(*options, "title", cmd, &r.title, error, "options") ||
      !read_text(*options, "defaultPath", cmd, &r.default_path, error, "options") ||
      !read_bool(*options, "directory", cmd, &r.directory, error, "options") ||
      !read_bool(*options, "multiple", cmd, &r.multiple, error, "options") ||
      !read_filters(*options, cmd, &r.filters, error)) {
    return std::nullopt;
  }
  return r;
}

std::optional<SaveRequest> parse_save_request(const Json& args, ArgError* error) {
  constexpr std::string_view cmd = "save";
  const Json* options = options_of(args, cmd, error);
  if (!options) return std::nullopt;
  // `directory` and `multiple` are missing from this list on purpose of the format: SaveRequest
  // has no place for them. start_folder is not a key either; DialogService::save fills it in after
  // parsing.
  if (!check_known_keys(*options, {"title", "defaultPath", "filters"}, cmd, "options", error)) {
    return std::nullopt;
  }
  SaveRequest r;
  if (!read_text(*options, "title", cmd, &r.title, error, "options") ||
      !read_text(*options, "defaultPath", cmd, &r.default_path, error, "options") ||
      !read_filters(*options, cmd, &r.filters, error)) {
    return std::nullopt;
  }
  return r;
}

SaveStart save_start(const std::string& default_path, const std::string& fallback_folder,
                     const std::function<bool(const std::string&)>& is_folder) {
  // Worked cases: "/home/u/docs/a.txt", where /home/u/docs is a folder, gives that folder and
  // "a.txt"; "docs/a.txt" gives the fallback folder and "a.txt"; "/home/u/docs" itself, being a
  // folder, gives that path and no name.
  const std::filesystem::path path(default_path);
  std::string name = path.filename().string();
  // "." and ".." refer to folders, so they must not be suggested as a file name; "docs/.."
  // therefore suggests nothing.
  if (name == "." || name == "..") name.clear();
  // Relative paths leave before is_folder is asked, since the answer would depend on the process's
  // working directory.
  if (!path.is_absolute()) return {fallback_folder, name};
  if (is_folder(default_path)) return {default_path, ""};
  const std::string parent = path.parent_path().string();
  // When the parent is no folder, only the location is given up; the suggested name is kept.
  return {is_folder(parent) ? parent : fallback_folder, name};
}

}  // namespace corvantis
