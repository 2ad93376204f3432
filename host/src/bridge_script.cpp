/*
 * Builds the JavaScript bridge by filling the placeholders of one fixed template. In the page, a
 * call registers a success and an error callback under random ids, posts a JSON message carrying
 * both ids, and settles its promise when the host delivers a value to one of them; either outcome
 * drops both. An answer made of bytes is announced by a key and fetched from the app's own scheme
 * before the callback runs. The script does nothing when the message handler is absent or the
 * bridge already exists, so running it twice in one window is harmless.
 */
#include "bridge_script.h"

#include "page_bytes.h"

namespace corvantis {

namespace {

// invoke(cmd, args, options): `args` is an object (sent as JSON) or bytes (ArrayBuffer or a
// typed array, sent as the raw body, Base64-encoded, with options.headers). Answers come back through
// __corvantisIpcDeliver(id, value), which calls the callback registered under that id.
constexpr std::string_view kTemplate = R"JS((function () {
  'use strict';
  var handlers = window.webkit && window.webkit.messageHandlers;
  var channel = handlers && handlers.@HANDLER@;
  if (!channel || Object.prototype.hasOwnProperty.call(window, 'hostBridge')) return;
  var send = channel.postMessage.bind(channel);
  var KEY = '@KEY@';
  var MAX_BODY = @MAX_BODY@;
  var MAX_MESSAGE = @MAX_MESSAGE@;
  var callbacks = new Map();

  function newId() {
    var a = new Uint32Array(1);
    do { crypto.getRandomValues(a); } while (a[0] === 0 || callbacks.has(a[0]));
    return a[0];
  }
  function transformCallback(callback, once) {
    var id = newId();
    callbacks.set(id, function (value) {
      if (once) callbacks.delete(id);
      return typeof callback === 'function' ? callback(value) : undefined;
    });
    return id;
  }
  function unregisterCallback(id) { callbacks.delete(id); }
  // Bytes wait in the host under `bytesKey`: fetched from the app's own scheme, they reach
  // the caller as a Uint8Array; a failed fetch goes to the call's error callback.
  var errorOf = new Map();
  function deliver(id, value, bytesKey) {
    var callback = callbacks.get(id);
    if (!callback) return;
    if (typeof bytesKey !== 'string') return callback(value);
    var fail = callbacks.get(errorOf.get(id));
    fetch('/@BYTES_PATH@' + bytesKey)
      .then(function (response) {
        if (!response.ok) throw new Error('status ' + response.status);
        return response.arrayBuffer();
      })
      .then(function (buffer) { callback(new Uint8Array(buffer)); })
      .catch(function (e) {
        if (fail) fail('the answer\'s bytes could not be read: ' + (e && e.message ? e.message : String(e)));
      });
  }
  function bytesOf(args) {
    if (args instanceof ArrayBuffer) return new Uint8Array(args);
    if (ArrayBuffer.isView(args)) return new Uint8Array(args.buffer, args.byteOffset, args.byteLength);
    return null;
  }
  // Bytes cross to the host as Base64 text: typed arrays do not survive the message channel.
  function toBase64(bytes) {
    if (typeof bytes.toBase64 === 'function') return bytes.toBase64();
    var parts = [];
    for (var i = 0; i < bytes.length; i += 0x8000) {
      parts.push(String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000)));
    }
    return btoa(parts.join(''));
  }
  function headersOf(options) {
    var out = {};
    var h = options && options.headers;
    if (!h) return out;
    if (typeof Headers !== 'undefined' && h instanceof Headers) {
      h.forEach(function (v, k) { out[k] = v; });
    } else if (Array.isArray(h)) {
      h.forEach(function (pair) { out[String(pair[0])] = String(pair[1]); });
    } else {
      Object.keys(h).forEach(function (k) { out[k] = String(h[k]); });
    }
    return out;
  }
  function invoke(cmd, args, options) {
    return new Promise(function (resolve, reject) {
      var ok = transformCallback(function (value) { errorOf.delete(ok); unregisterCallback(err); resolve(value); }, true);
      var err = transformCallback(function (error) { errorOf.delete(ok); unregisterCallback(ok); reject(error); }, true);
      errorOf.set(ok, err);
      try {
        var bytes = bytesOf(args);
        var message = { key: KEY, cmd: String(cmd), callback: ok, error: err, headers: headersOf(options) };
        if (bytes) {
          if (bytes.byteLength > MAX_BODY) {
            throw new Error('body of ' + bytes.byteLength + ' bytes exceeds the limit of ' + MAX_BODY + ' bytes');
          }
        } else {
          message.args = args === undefined ? {} : args;
        }
        var text = JSON.stringify(message);
        if (text.length > MAX_MESSAGE) {
          throw new Error('arguments of ' + text.length + ' characters exceed the limit of ' + MAX_MESSAGE + ' characters');
        }
        if (bytes) {
          send({ message: text, body: toBase64(bytes) });
        } else {
          send(text);
        }
      } catch (e) {
        errorOf.delete(ok);
        unregisterCallback(ok);
        unregisterCallback(err);
        reject('invalid IPC message for command ' + String(cmd) + ': ' + (e && e.message ? e.message : String(e)));
      }
    });
  }

  Object.defineProperty(window, '__corvantisIpcDeliver', { value: deliver });
  Object.defineProperty(window, 'hostBridge', {
    value: Object.freeze({ invoke: invoke, transformCallback: transformCallback, unregisterCallback: unregisterCallback }),
    enumerable: true,
  });
})();
)JS";

// Edits the string in place, from left to right. `from` must not be empty: an empty text matches
// at every position, and the loop would not end.
void replace_all(std::string& s, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a value that contains its own placeholder is
  // not expanded again. With a match at 10 and a value of 32 characters, the next search starts at
  // 42.
  for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
    s.replace(pos, from.size(), to);
  }
}

}  // namespace

// The values go in as plain text, without JavaScript escaping, so each must already fit the place
// where its placeholder stands. The replacements run one after another over the whole script, so a
// later one also sees text inserted earlier.
std::string bridge_script(std::string_view invoke_key, std::size_t max_body_bytes, std::size_t max_message_chars) {
  std::string script(kTemplate);
  // Completes the property access `handlers.corvantisIpc`, so the name must be a valid JavaScript
  // identifier.
  replace_all(script, "@HANDLER@", kIpcHandlerName);
  // Lands between single quotes, so the key must hold no quote, backslash or line break; one of
  // these would end or change the string literal.
  replace_all(script, "@KEY@", invoke_key);
  // Decimal digits form a JavaScript number: 1048576 gives `var MAX_BODY = 1048576;`. The page
  // compares it with the raw byte count, before Base64 makes the body about a third longer.
  replace_all(script, "@MAX_BODY@", std::to_string(max_body_bytes));
  replace_all(script, "@MAX_MESSAGE@", std::to_string(max_message_chars));
  // The slash belongs to the placeholder and is replaced with it, so the fetched address is
  // exactly kPath followed by the key.
  replace_all(script, "/@BYTES_PATH@", PageBytes::kPath);
  return script;
}

}  // namespace corvantis
