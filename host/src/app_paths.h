// Per-user folders named by the application identifier.
#pragma once

#include <filesystem>
#include <string>

namespace corvantis {

inline constexpr const char* kAppIdentifier = "com.corvantis.app";

struct AppPaths {
  std::filesystem::path config;      // $APPCONFIG    ~/.config/com.corvantis.app
  std::filesystem::path data;        // $APPDATA      ~/.local/share/com.corvantis.app
  std::filesystem::path local_data;  // $APPLOCALDATA same folder as $APPDATA on Linux
  std::filesystem::path cache;       // $APPCACHE     ~/.cache/com.corvantis.app
  std::filesystem::path log;         // $APPLOG       $APPLOCALDATA/logs
  // The webview profile (browser storage and cache): $APPLOCALDATA/EBWebView.
  std::filesystem::path webview_profile() const { return local_data / "EBWebView"; }
};

// Builds the folders from the XDG base folders (config, data, cache); creates nothing.
AppPaths app_paths_from_base(const std::filesystem::path& user_config, const std::filesystem::path& user_data,
                             const std::filesystem::path& user_cache);

}  // namespace corvantis
