/*
 * Joins the identifier onto three base folders; data and local_data are one folder, so the logs
 * also sit under data.
 */
#include "app_paths.h"

namespace corvantis {

AppPaths app_paths_from_base(const std::filesystem::path& user_config, const std::filesystem::path& user_data,
                             const std::filesystem::path& user_cache) {
  AppPaths p;
  p.config = user_config / kAppIdentifier;
  p.data = user_data / kAppIdentifier;
  p.local_data = p.data;
  p.cache = user_cache / kAppIdentifier;
  p.log = p.local_data / "logs";
  return p;
}

}  // namespace corvantis
