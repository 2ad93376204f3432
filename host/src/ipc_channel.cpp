/*
 * Turns one bridge message into an IpcRequest and builds the scripts that carry answers back.
 * IpcChannel::receive checks in a fixed order: size, JSON form, invoke key, callback ids, then
 * command, arguments, headers and body. Up to the callback ids a fault is only logged, because
 * there is no one to answer; from there on a Reply exists and each fault is rejected through it.
 * The helpers below it repair surrogate escapes, derive the origin that decides `local`, decode
 * Base64 strictly and make random keys.
 */
#include "ipc_channel.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <sys/random.h>

namespace corvantis {

namespace {

// Nesting depth of a parsed value, walked without recursion.
std::size_t depth_of(const Json& root) {
  // The root is level 1 and scalars count as a level too: {"a":[1]} gives 3. The explicit stack
  // keeps deep nesting from using up the call stack.
  std::size_t deepest = 0;
  std::vector<std::pair<const Json*, std::size_t>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    deepest = std::max(deepest, depth);
    if (node->is_structured()) {
      for (const auto& child : *node) stack.emplace_back(&child, depth + 1);
    }
  }
  return deepest;
}

// Accepts integers from 1 to 0xFFFFFFFF. A negative number, a fraction such as 1.0, or a text
// gives nothing.
std::optional<std::uint32_t> callback_id(const Json& message, const char* field) {
  auto it = message.find(field);
  if (it == message.end() || !it->is_number_unsigned()) return std::nullopt;
  auto v = it->get<std::uint64_t>();
  if (v == 0 || v > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

// Returns -1 when fewer than four characters remain or one is no hex digit. That lies outside both
// surrogate ranges, so callers can test the result without checking for failure first.
int hex4(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    const int d = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}

std::string quoted(const Json* v) {
  if (!v) return "<none>";
  if (v->is_string()) return v->get<std::string>();
  return v->dump(-1, ' ', true, Json::error_handler_t::replace);
}

}  // namespace

IpcChannel::IpcChannel(std::string invoke_key, std::vector<std::string> local_origins, const IpcRouter& router,
                       std::ostream& log, ChannelLimits limits)
    : key_(std::move(invoke_key)),
      local_origins_(std::move(local_origins)),
      router_(router),
      log_(log),
      limits_(limits) {}

void IpcChannel::receive(std::string_view text, std::optional<std::string_view> body_base64, std::string_view page_url,
                         std::string_view window_label, DeliverFn deliver) const {
  // Measured before parsing, so an oversized text costs no parse.
  if (text.size() > limits_.max_message_bytes) {
    log_ << "corvantis: IPC message dropped: " << text.size() << " bytes exceed the limit of "
         << limits_.max_message_bytes << " bytes\n";
    return;
  }
  Json message = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // A JavaScript string may hold half of a surrogate pair, which JSON.stringify writes as a
  // lone escape that a strict reader refuses: read it as U+FFFD, so the call is answered.
  if (message.is_discarded()) message = Json::parse(well_formed_json_escapes(text), nullptr, false);
  if (message.is_discarded() || !message.is_object()) {
    log_ << "corvantis: IPC message dropped: not a JSON object\n";
    return;
  }

  // The key comes first: without it nothing is answered, not even an error.
  auto key = message.find("key");
  if (key == message.end() || !key->is_string() || key->get<std::string>() != key_) {
    log_ << "corvantis: IPC message dropped: invalid invoke key (expected `" << key_ << "`, received `"
         << quoted(key == message.end() ? nullptr : &*key) << "`)\n";
    return;
  }
  auto ok_id = callback_id(message, "callback");
  auto error_id = callback_id(message, "error");
  if (!ok_id || !error_id) {
    log_ << "corvantis: IPC message dropped: `callback` and `error` must be callback ids\n";
    return;
  }

  auto cmd_it = message.find("cmd");
  std::string cmd = cmd_it != message.end() && cmd_it->is_string() ? cmd_it->get<std::string>() : "";
  std::uint32_t ok = *ok_id, err = *error_id;
  // From here on each early return must reject with its own text; a Reply merely dropped would
  // send the general "ended without an answer" error instead.
  Reply reply(cmd, [deliver = std::move(deliver), ok, err](bool success, Json value) {
    if (deliver) deliver(success ? ok : err, std::move(value));
  });

  if (cmd.empty()) {
    reply.reject("invalid IPC message: `cmd` must be a non-empty text");
    return;
  }
  IpcRequest request;
  request.command = cmd;
  if (auto args = message.find("args"); args != message.end() && !args->is_null()) {
    if (!args->is_object()) {
      reply.reject("invalid IPC message for command " + cmd + ": `args` must be an object");
      return;
    }
    // `args` itself is level 1. Missing or null `args` skip this block and leave the default empty
    // object.
    if (depth_of(*args) > limits_.max_depth) {
      reply.reject("invalid IPC message for command " + cmd + ": `args` nest deeper than " +
                   std::to_string(limits_.max_depth) + " levels");
      return;
    }
    request.args = std::move(*args);
  }
  if (auto headers = message.find("headers"); headers != message.end() && !headers->is_null()) {
    if (!headers->is_object()) {
      reply.reject("invalid IPC message for command " + cmd + ": `headers` must be an object of texts");
      return;
    }
    for (auto& [name, value] : headers->items()) {
      if (!value.is_string()) {
        reply.reject("invalid IPC message for command " + cmd + ": header `" + name + "` must be a text");
        return;
      }
      // Names that differ only in case fall together here, and the one visited later wins.
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      request.headers[lower] = value.get<std::string>();
    }
  }
  if (body_base64) {
    // Checked before decoding: four Base64 characters carry three bytes.
    // Padding counts only on a whole group: "=" alone is no Base64, not a huge size.
    std::size_t size = body_base64->size() / 4 * 3;
    // "TWE=" counts as 4 / 4 * 3 - 1 = 2 bytes. For a lone "=" the size is 0, and the subtraction
    // below would wrap around without its guard.
    const std::size_t padding = body_base64->ends_with("==") ? 2 : body_base64->ends_with("=") ? 1 : 0;
    size = size >= padding ? size - padding : 0;
    if (size > limits_.max_body_bytes) {
      reply.reject("invalid IPC message for command " + cmd + ": body of " + std::to_string(size) +
                   " bytes exceeds the limit of " + std::to_string(limits_.max_body_bytes) + " bytes");
      return;
    }
    auto bytes = base64_decode(*body_base64);
    if (!bytes) {
      reply.reject("invalid IPC message for command " + cmd + ": the body is not valid Base64");
      return;
    }
    request.body = std::move(*bytes);
    // Set for an empty body too, which tells a raw command with zero bytes from one without a
    // body.
    request.has_body = true;
  }

  request.window_label = std::string(window_label);
  request.url = std::string(page_url);
  request.origin = origin_of(page_url);
  // The comparison is exact and origin_of lower-cases, so entries of local_origins_ must be lower
  // case to match. A URL without a usable origin is never local.
  request.local = !request.origin.empty() &&
                  std::find(local_origins_.begin(), local_origins_.end(), request.origin) != local_origins_.end();
  router_.route(std::move(request), std::move(reply));
}

std::string well_formed_json_escapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  auto is_high = [](int u) { return u >= 0xD800 && u <= 0xDBFF; };
  auto is_low = [](int u) { return u >= 0xDC00 && u <= 0xDFFF; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out.push_back(text[i]);
      continue;
    }
    if (text[i + 1] != 'u') {  // any other escape, "\\" included, passes whole
      out.append(text, i, 2);
      ++i;
      continue;
    }
    const int unit = hex4(text, i + 2);
    // The order of the tests matters: a high unit proves that i + 6 is within the text, so substr
    // cannot throw.
    if (is_high(unit) && text.substr(i + 6, 2) == "\\u" && is_low(hex4(text, i + 8))) {
      out.append(text, i, 12);  // a whole pair
      // The loop's own ++i adds the twelfth character; the single escape below skips 5 + 1 in the
      // same way.
      i += 11;
    } else if (is_high(unit) || is_low(unit)) {
      out += "\\ufffd";
      i += 5;
    } else {
      out.append(text, i, 2);
      ++i;
    }
  }
  return out;
}

std::string origin_of(std::string_view url) {
  auto sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0) return {};
  std::string_view scheme = url.substr(0, sep);
  for (char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  }
  std::string_view rest = url.substr(sep + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return {};
  std::string out;
  out.reserve(scheme.size() + 3 + authority.size());
  for (char c : scheme) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  out += "://";
  for (char c : authority) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

// The && guard makes the script do nothing in a page that lacks the receiving function.
std::string deliver_script(std::uint32_t id, const Json& value) {
  return "window.__corvantisIpcDeliver&&window.__corvantisIpcDeliver(" + std::to_string(id) + "," +
         value.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace) + ")";
}

// `key` goes between quotes unescaped, so it must hold no quote or backslash; the hex keys of
// make_invoke_key meet this.
std::string deliver_bytes_script(std::uint32_t id, std::string_view key) {
  return "window.__corvantisIpcDeliver&&window.__corvantisIpcDeliver(" + std::to_string(id) + ",null,\"" +
         std::string(key) + "\")";
}

std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    // Padding is recognised in the last group only; elsewhere "=" fails the alphabet lookup.
    // "TQ==" has pad 2 and n = 0x4D0000, one byte 0x4D, while "TR==" leaves 0x1000 in the low bits
    // and is refused below.
    int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
    int v[4];
    for (int k = 0; k < 4 - pad; ++k) {
      v[k] = value(text[i + k]);
      if (v[k] < 0) return std::nullopt;
    }
    std::uint32_t n = static_cast<std::uint32_t>(v[0]) << 18 | static_cast<std::uint32_t>(v[1]) << 12;
    if (pad < 2) n |= static_cast<std::uint32_t>(v[2]) << 6;
    if (pad < 1) n |= static_cast<std::uint32_t>(v[3]);
    // Bits beyond the encoded bytes must be zero, so every byte string has one text.
    if ((pad == 1 && (n & 0xFF)) || (pad == 2 && (n & 0xFFFF))) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
  }
  return out;
}

std::string make_invoke_key() {
  unsigned char bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until all 16 are filled.
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("no random bytes for the invoke key: ") + std::strerror(errno));
    }
    got += static_cast<std::size_t>(n);
  }
  static const char* digits = "0123456789abcdef";
  std::string key;
  for (unsigned char b : bytes) {
    key.push_back(digits[b >> 4]);
    key.push_back(digits[b & 15]);
  }
  return key;
}

}  // namespace corvantis
