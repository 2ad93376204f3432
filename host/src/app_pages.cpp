/*
 * Decides from an address's text alone whether it belongs to the app's origins, and turns those
 * origins into script patterns.
 */
#include "app_pages.h"

#include <algorithm>

#include "ipc_channel.h"

namespace corvantis {
namespace {

bool is_local_document(std::string_view url, std::string_view page) {
  if (!url.starts_with(page)) return false;
  std::string_view rest = url.substr(page.size());
  // The page name must end here: "about:blank#x" matches, "about:blankets" does not.
  return rest.empty() || rest.front() == '#' || rest.front() == '?';
}

}  // namespace

std::vector<std::string> page_script_patterns(const std::vector<std::string>& origins) {
  std::vector<std::string> out;
  for (const std::string& origin : origins) {
    const std::size_t host_start = origin.find("://");
    if (host_start == std::string::npos) continue;
    std::string pattern = origin;
    const std::size_t port = pattern.rfind(':');
    if (port > host_start + 2 && pattern.find(']', port) == std::string::npos) pattern.erase(port);
    pattern += "/*";
    if (std::find(out.begin(), out.end(), pattern) == out.end()) out.push_back(std::move(pattern));
  }
  return out;
}

bool stays_in_app(std::string_view url, const std::vector<std::string>& origins) {
  if (is_local_document(url, "about:blank") || is_local_document(url, "about:srcdoc")) return true;
  if (url.starts_with("blob:")) url.remove_prefix(5);
  const std::string origin = origin_of(url);
  return !origin.empty() && std::find(origins.begin(), origins.end(), origin) != origins.end();
}

}  // namespace corvantis
