#pragma once
// For service tests: a throw-away HOME with the app's per-user folders laid out under it.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app_paths.h"

namespace corvantis {

inline std::filesystem::path make_test_home(const std::string& prefix) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary HOME");
  return tmpl;
}

inline AppPaths test_app_paths(const std::filesystem::path& home) {
  return app_paths_from_base(home / ".config", home / ".local/share", home / ".cache");
}

}  // namespace corvantis
