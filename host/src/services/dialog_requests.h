// What the page asks of the native dialogs, read from its arguments, and the rules that
// turn a pressed button into the answer. GTK-free so the rules are tested on their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service_args.h"

namespace corvantis {

enum class MessageKind { Info, Warning, Error };

// "warning" and "error" in any letter case; every other text is an information box.
MessageKind message_kind_from_text(std::string_view kind);

// How the user left a message box.
enum class MessageResponse {
  Primary,  // OK or Yes
  No,
  Cancel,
  Closed,  // the window's close button or Escape
};

// The buttons of a message box and their labels. Absent labels mean "no such button".
struct MessageButtons {
  std::string primary = "Ok";  // OK or Yes
  std::optional<std::string> no;
  std::optional<std::string> cancel;

  // The label the page receives. Closing the box counts as Cancel, or as No when there
  // is no Cancel; a box with OK alone can only be acknowledged.
  std::string answer(MessageResponse response) const;
};

// The page's button forms: absent/null ("Ok"), a named set ("Ok", "OkCancel", "YesNo",
// "YesNoCancel"), or {"OkCustom": label}, {"OkCancelCustom": [ok, cancel]},
// {"YesNoCancelCustom": [yes, no, cancel]}. nullopt with `cause` set otherwise.
std::optional<MessageButtons> parse_message_buttons(const Json& value, std::string* cause);

struct MessageRequest {
  std::string message;
  std::string title;
  MessageKind kind = MessageKind::Info;
  MessageButtons buttons;
};

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;
};

struct OpenRequest {
  std::string title;
  std::string default_path;
  std::vector<FileFilter> filters;
  bool directory = false;
  bool multiple = false;
};

struct SaveRequest {
  std::string title;
  std::string default_path;
  std::vector<FileFilter> filters;
  // Where the dialog opens when the default path names no folder: the host's downloads
  // folder, never the page's text. Empty leaves it to the desktop.
  std::string start_folder;
};

// Where the save dialog starts: the folder it shows and the name it suggests.
struct SaveStart {
  std::string folder;
  std::string name;
};

// Only an absolute default path can name a folder (itself, or the one holding the file it
// names); any other is a file name, of which the last part is suggested in `fallback_folder`.
SaveStart save_start(const std::string& default_path, const std::string& fallback_folder,
                     const std::function<bool(const std::string&)>& is_folder);

// Readers of the `message`, `open` and `save` arguments; nullopt with the page's
// rejection text in `error`.
std::optional<MessageRequest> parse_message_request(const Json& args, ArgError* error);
std::optional<OpenRequest> parse_open_request(const Json& args, ArgError* error);
std::optional<SaveRequest> parse_save_request(const Json& args, ArgError* error);

}  // namespace corvantis
