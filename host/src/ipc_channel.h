// The receiving end of the page bridge: checks the invoke key and the message form, turns a
// message into an IpcRequest and hands it to the router. GTK-free; the window layer feeds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ipc.h"

namespace corvantis {

// Characters of JSON text the bridge sends in one message at most.
inline constexpr std::size_t kMaxMessageChars = std::size_t{64} << 20;

struct ChannelLimits {
  // JSON text of one message, in UTF-8 bytes: three times the characters the bridge lets
  // through, so no message the bridge sends is ever over it.
  std::size_t max_message_bytes = 3 * (std::size_t{64} << 20);
  std::size_t max_body_bytes = 256u << 20;  // raw body of one message (decoded)
  std::size_t max_depth = 128;              // nesting of the JSON arguments
};

// Sends `value` to the page callback `id` (a resolve or reject callback of one invoke).
using DeliverFn = std::function<void(std::uint32_t id, Json value)>;

class IpcChannel {
 public:
  IpcChannel(std::string invoke_key, std::vector<std::string> local_origins, const IpcRouter& router, std::ostream& log,
             ChannelLimits limits = {});

  // One message of the bridge: its JSON text and, for a raw command, the body in Base64.
  // A message without the right key, or that names no callbacks, gets no answer (a line
  // goes to `log`); any other fault is answered through the error callback.
  void receive(std::string_view text, std::optional<std::string_view> body_base64, std::string_view page_url,
               std::string_view window_label, DeliverFn deliver) const;

  const ChannelLimits& limits() const { return limits_; }

 private:
  std::string key_;
  std::vector<std::string> local_origins_;
  const IpcRouter& router_;
  std::ostream& log_;
  ChannelLimits limits_;
};

// JSON text with every \uXXXX escape of a lone surrogate (half of a pair) replaced by
// \ufffd; everything else, whole pairs included, unchanged.
std::string well_formed_json_escapes(std::string_view text);

// "scheme://host[:port]" of a URL, lower-cased; empty when the URL has no authority.
std::string origin_of(std::string_view url);

// Script that hands `value` to the page callback `id`. ASCII only, so any text in the value
// (U+2028, invalid UTF-8 from a file name) stays a valid script.
std::string deliver_script(std::uint32_t id, const Json& value);
// Script that has the page fetch the bytes kept under `key` (PageBytes) and hand them to the
// callback `id` as a Uint8Array.
std::string deliver_bytes_script(std::uint32_t id, std::string_view key);

// Strict Base64 (standard alphabet, padded); nothing for any other text.
std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text);

// A fresh invoke key from the operating system's random source (32 hex digits).
// Throws std::runtime_error when no random bytes can be had.
std::string make_invoke_key();

}  // namespace corvantis
