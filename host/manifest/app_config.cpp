/*
 * Turns the compiled-in defaults into the context the host runs with, and throws when the start
 * page or the permission grant is missing.
 */
#include "app_config.h"

#include <stdexcept>

namespace corvantis {

bool built_for_dev_server() {
#ifdef CORVANTIS_DEV_SERVER
  return true;
#else
  return false;
#endif
}

std::string AppConfig::start_url() const {
  std::string base(use_dev_server ? kDevServerOrigin : kAppOrigin);
  return base + "/" + window.start_page;
}

std::vector<std::string> AppConfig::local_origins() const {
  std::vector<std::string> out{std::string(kAppOrigin)};
  if (use_dev_server) out.emplace_back(kDevServerOrigin);
  return out;
}

AppContext build_app_context(const AssetTable& assets, const AppPaths& paths) {
  AppContext ctx;
  ctx.config.use_dev_server = built_for_dev_server();
  // Borrowed, not copied: the asset table must outlive the returned context.
  ctx.assets = &assets;
  ctx.paths = paths;
  // Asset keys begin with a slash and start_page does not, so "index.html" is looked up as
  // "/index.html".
  if (!assets.find("/" + ctx.config.window.start_page)) {
    throw std::runtime_error("the embedded asset table has no /" + ctx.config.window.start_page);
  }
  ctx.grant = make_permission_grant(paths);
  if (!ctx.grant) throw std::runtime_error("no permission grant");
  return ctx;
}

}  // namespace corvantis
