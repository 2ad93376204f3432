// How a download started by the page lands: in its folder (download_folder.h), under the
// suggested name made safe, never over an existing file. GTK-free.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// The user's Downloads folder: the desktop's own (`special`, as GLib reads it from
// user-dirs.dirs), or HOME/Downloads when it names none.
std::filesystem::path downloads_folder(const char* special, const std::filesystem::path& home);

// The suggested name made safe as a single file name: no folders, no control
// characters, never empty, "." or "..".
std::string safe_download_name(std::string_view suggested);

// "name (n).ext" for n ≥ 1, "name" for n = 0; the counter goes before the last extension.
std::string numbered_name(std::string_view name, unsigned n);

// Creates an empty file for the download in `folder` (created when missing, if
// `create_folder`): `name`, or the first free "name (n).ext". Creating it exclusively means
// two downloads of the same name at once cannot take the same file. nullopt with `error`
// set on failure.
std::optional<std::filesystem::path> reserve_download_file(const std::filesystem::path& folder, std::string_view name,
                                                           std::string* error, bool create_folder = true);

}  // namespace corvantis
