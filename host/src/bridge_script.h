// The script that gives every page `window.hostBridge`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvantis {

// Name of the WebKit script message handler the bridge posts to.
inline constexpr const char* kIpcHandlerName = "corvantisIpc";

// The bridge script with the page's invoke key and the size limits filled in: bytes of a
// raw body, characters of the JSON text of one message.
std::string bridge_script(std::string_view invoke_key, std::size_t max_body_bytes, std::size_t max_message_chars);

}  // namespace corvantis
