// The script that gives every page `window.hostBridge`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvantis {

// Name of the WebKit script message handler the bridge posts to.
inline constexpr const char* kIpcHandlerName = "corvantisIpc";

// The bridge script with the page's invoke key and the body limit filled in.
std::string bridge_script(std::string_view invoke_key, std::size_t max_body_bytes);

}  // namespace corvantis
