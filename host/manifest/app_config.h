// The compiled-in configuration the host starts from: identity, window, build settings.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../src/app_paths.h"
#include "../src/assets.h"
#include "../src/ipc.h"

namespace corvantis {

// The page's origin. The browser storage belongs to it: changing scheme or host would leave
// every user with an empty data set.
inline constexpr std::string_view kAppScheme = "corvantis";
inline constexpr std::string_view kAppOrigin = "corvantis://localhost";
// Vite's dev server, loaded only by a development build.
inline constexpr std::string_view kDevServerOrigin = "http://localhost:1420";
// The product version, given once by the build (CMake's project version).
inline constexpr std::string_view kAppVersion = CORVANTIS_VERSION;
// The page's own background (body, web/styles/index.css): the window and the view are
// painted with it before the page's first frame.
inline constexpr std::string_view kPageBackground = "#0b0f17";

struct PackageInfo {
  std::string name = "corvantis";
  std::string version{kAppVersion};
  std::string authors = "Corvantis";
  std::string description = "Corvantis \u2014 Audio & Event Logistics";
};

struct WindowConfig {
  std::string label{kMainWindowLabel};
  std::string start_page = "index.html";
  std::string title = "Corvantis - Sistema de Inventario";
  int width = 1280;
  int height = 720;
  int min_width = 1024;
  int min_height = 600;
  bool centered = true;
  bool resizable = true;
};

struct AppConfig {
  std::string product_name = "corvantis";
  std::string version{kAppVersion};
  std::string identifier = kAppIdentifier;
  WindowConfig window;
  bool use_dev_server = false;  // true only in a development build
  // URL the window loads first.
  std::string start_url() const;
  // Origins whose pages count as the application's own.
  std::vector<std::string> local_origins() const;
};

struct AppContext {
  AppConfig config;
  PackageInfo package;
  const AssetTable* assets = nullptr;
  AppPaths paths;
  std::unique_ptr<PermissionGrant> grant;
};

// True in a build configured with the development server option.
bool built_for_dev_server();

// Builds the application context from the asset table and the per-user folders.
// Throws on a fault in the compiled-in data.
AppContext build_app_context(const AssetTable& assets, const AppPaths& paths);

}  // namespace corvantis
