/*
 * Decides the download folder afresh for each request instead of remembering a verdict. The page's
 * text is stored as it came; target() copies it and judges it against the disk, and reserve() and
 * save_dialog_folder() build on that result. The mutex guards only the stored text and is not held
 * during disk calls.
 */
#include "download_folder.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "download_files.h"
#include "ipc_args.h"

namespace corvantis {

namespace fs = std::filesystem;

FolderState folder_state(const fs::path& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    // ENOTDIR means that a parent in the path is a file, so the folder cannot exist either. Other
    // failures, such as a parent that may not be searched, count as not writable.
    return errno == ENOENT || errno == ENOTDIR ? FolderState::Missing : FolderState::NotWritable;
  }
  if (!S_ISDIR(info.st_mode)) return FolderState::NotAFolder;
  // Creating a file in a folder needs search permission as well as write permission.
  return ::access(folder.c_str(), W_OK | X_OK) == 0 ? FolderState::Writable : FolderState::NotWritable;
}

std::optional<fs::path> folder_from_page(std::string_view text) {
  // A NUL would cut the path short where the system reads it; a control character is no
  // folder anyone picked.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return std::nullopt;
  }
  fs::path folder(text);
  if (!folder.is_absolute()) return std::nullopt;
  // Works on the text alone, without resolving links: "/data/x/../y/" becomes "/data/y/", and the
  // next step drops the final separator to give "/data/y". The root keeps its "/".
  folder = folder.lexically_normal();
  if (folder.filename().empty() && folder != folder.root_path()) folder = folder.parent_path();
  return folder;
}

DownloadTarget choose_download_folder(std::string_view chosen, const fs::path& downloads,
                                      const FolderStateOf& state_of) {
  if (chosen.empty()) return {downloads, false, {}};
  auto folder = folder_from_page(chosen);
  if (!folder) return {downloads, false, "the chosen folder \"" + std::string(chosen) + "\" is not an absolute path"};
  const std::string name = "the chosen folder " + folder->string();
  // The disk is asked only about a path that passed folder_from_page. Each refusal returns
  // Downloads together with the reason, which later reaches the caller of reserve().
  switch (state_of(*folder)) {
    case FolderState::Writable:
      return {*folder, true, {}};
    case FolderState::Missing:
      return {downloads, false, name + " does not exist"};
    case FolderState::NotAFolder:
      return {downloads, false, name + " is not a folder"};
    case FolderState::NotWritable:
      break;
  }
  return {downloads, false, name + " cannot be written"};
}

DownloadFolders::DownloadFolders(fs::path downloads, FolderStateOf state_of)
    : downloads_(std::move(downloads)), state_of_(std::move(state_of)) {}

// True means the command was dealt with here, including when it was rejected, so the caller must
// not answer it again.
bool DownloadFolders::handle(const IpcRequest& request, const Reply& reply) {
  if (request.command != kSetDownloadFolderCommand) return false;
  if (!request.local) {
    reply.reject(not_allowed_text(request.command));
    return true;
  }
  if (auto path = required_text_arg(request, "path", reply)) {
    // The path is not checked at this point: an unusable one is still accepted, and shows up later
    // as a fallback reason in target().
    choose(std::move(*path));
    reply.resolve(nullptr);
  }
  return true;
}

void DownloadFolders::choose(std::string folder) {
  std::lock_guard lock(mutex_);
  chosen_ = std::move(folder);
}

DownloadTarget DownloadFolders::target() const {
  std::string chosen;
  {
    std::lock_guard lock(mutex_);
    chosen = chosen_;
  }
  return choose_download_folder(chosen, downloads_, state_of_);
}

std::optional<DownloadPlace> DownloadFolders::reserve(std::string_view suggested, std::string* error) const {
  const std::string name = safe_download_name(suggested);
  DownloadTarget target = this->target();
  if (target.chosen) {
    // The user's own folder is never made here: gone since the check, it gives way too.
    std::string why;
    // Failure here is not final, so its text goes to `why` and leaves the caller's `error` alone.
    if (auto file = reserve_download_file(target.folder, name, &why, /*create_folder=*/false)) {
      return DownloadPlace{*file, {}};
    }
    // Replacing the target carries the reason to the final return, where it becomes the fallback
    // of the place in Downloads.
    target = {downloads_, false, "the chosen folder cannot take the file: " + why};
  }
  auto file = reserve_download_file(downloads_, name, error);
  if (!file) return std::nullopt;
  return DownloadPlace{*file, target.fallback};
}

std::string DownloadFolders::save_dialog_folder() const {
  const DownloadTarget target = this->target();
  // A chosen target has already been found writable, but target() returns Downloads unchecked, so
  // it is tested here.
  if (target.chosen || state_of_(target.folder) == FolderState::Writable) return target.folder.string();
  return {};
}

}  // namespace corvantis
