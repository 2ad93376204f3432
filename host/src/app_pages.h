// Which addresses are the app's own pages: the window stays on them, and only they get the
// host's scripts (the bridge and its invoke key).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// Address patterns for the host's page scripts, "scheme://host/*" for each origin. WebKit's
// patterns cannot name a port, so a port drops out; the window itself never leaves the
// origins, port included.
std::vector<std::string> page_script_patterns(const std::vector<std::string>& origins);

// True when a frame may load `url` without leaving the app: a page of one of `origins`, a
// blob one of them made, or about:blank / about:srcdoc, which take the origin of the page
// that opened them.
bool stays_in_app(std::string_view url, const std::vector<std::string>& origins);

}  // namespace corvantis
