// Which folder a download started by the page goes to, and where the save dialog opens: the
// folder the user chose in the settings ("Ruta de Descargas"), which the page tells the host,
// else the user's Downloads folder. The page's text only ever picks a folder: the file's name
// stays the host's (safe_download_name), and no file is ever written over. A chosen folder
// that is missing or cannot be written gives way to the Downloads folder, and the download's
// report says so. GTK-free.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "ipc.h"

namespace corvantis {

// The host command by which the page names the chosen folder: {"path": text}, "" for none.
inline constexpr std::string_view kSetDownloadFolderCommand = "set_download_folder";

// What a folder on disk can do for a download.
enum class FolderState { Writable, Missing, NotAFolder, NotWritable };

// The disk's answer, links followed.
FolderState folder_state(const std::filesystem::path& folder);

// The page's text as a folder: an absolute path without NUL or control characters, in its
// lexically normal form without a trailing separator; nullopt for anything else.
std::optional<std::filesystem::path> folder_from_page(std::string_view text);

struct DownloadTarget {
  std::filesystem::path folder;
  bool chosen = false;   // the folder is the user's choice
  std::string fallback;  // why the user's choice is not used; empty when it is, or when there is none
  bool operator==(const DownloadTarget&) const = default;
};

using FolderStateOf = std::function<FolderState(const std::filesystem::path&)>;

// The chosen folder when it can take files, else `downloads`.
DownloadTarget choose_download_folder(std::string_view chosen, const std::filesystem::path& downloads,
                                      const FolderStateOf& state_of);

// The empty file reserved for one download.
struct DownloadPlace {
  std::filesystem::path file;
  std::string fallback;  // not empty: the chosen folder could not take it (why); `file` is in Downloads
};

// The chosen folder as the page last named it, and the user's Downloads folder. Any thread.
class DownloadFolders {
 public:
  explicit DownloadFolders(std::filesystem::path downloads, FolderStateOf state_of = folder_state);

  // Answers kSetDownloadFolderCommand from the app's own pages; false for any other command.
  bool handle(const IpcRequest& request, const Reply& reply);
  void choose(std::string folder);

  DownloadTarget target() const;
  // Reserves the file for a download suggested as `suggested`: in the chosen folder, else in
  // Downloads (made when missing). nullopt with `error` set when neither can take it.
  std::optional<DownloadPlace> reserve(std::string_view suggested, std::string* error) const;
  // Where the save dialog opens: the downloads' folder when it exists; empty leaves it to the desktop.
  std::string save_dialog_folder() const;

 private:
  std::filesystem::path downloads_;
  FolderStateOf state_of_;
  mutable std::mutex mutex_;
  std::string chosen_;
};

}  // namespace corvantis
