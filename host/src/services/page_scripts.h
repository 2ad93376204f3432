// Scripts the services place in every page at document start, after the bridge script.
#pragma once

#include <string_view>

namespace corvantis {

// Opener: a user's primary-button click on a link that opens in a new window (target
// "_blank", or Ctrl/Shift held) to a web, mail or phone address goes to the default handler,
// unless something else already handled the click. A click a script made opens nothing.
inline constexpr std::string_view kOpenerPageScript = R"JS((function () {
  'use strict';
  var PROTOCOLS = ['http:', 'https:', 'mailto:', 'tel:'];
  window.addEventListener('click', function (event) {
    if (!event.isTrusted || event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    var path = typeof event.composedPath === 'function' ? event.composedPath() : [];
    var link = null;
    for (var i = 0; i < path.length; i++) {
      if (path[i] instanceof HTMLAnchorElement) { link = path[i]; break; }
    }
    if (!link || !link.href) return;
    if (link.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    var url;
    try { url = new URL(link.href, document.baseURI); } catch (e) { return; }
    if (PROTOCOLS.indexOf(url.protocol) < 0) return;
    event.preventDefault();
    window.hostBridge.invoke('plugin:opener|open_url', { url: url.href }).catch(function (error) {
      console.error(error);
    });
  });
})();
)JS";

// Dialog: window.alert shows a native message box; window.confirm asks for the
// confirmation command, which the grant refuses, so its promise rejects.
inline constexpr std::string_view kDialogPageScript = R"JS((function () {
  'use strict';
  function text(value) { return value === undefined ? '' : String(value); }
  window.alert = function (message) {
    return window.hostBridge.invoke('plugin:dialog|message', { message: text(message) });
  };
  window.confirm = function (message) {
    return window.hostBridge.invoke('plugin:dialog|confirm', { message: text(message) });
  };
})();
)JS";

// Shell: once the document is ready, a user's click inside the body on a link with target
// "_blank" to a web, mail or phone address is opened through the shell service; a click a
// script made opens nothing. It sits on the body, so it sees the click before the opener's
// listener on the window.
inline constexpr std::string_view kShellPageScript = R"JS((function () {
  'use strict';
  var ADDRESS = /^(https?:\/\/|mailto:|tel:)/;
  function install() {
    if (!document.body) return;
    document.body.addEventListener('click', function (event) {
      if (!event.isTrusted) return;
      var start = event.target instanceof Element ? event.target : event.target && event.target.parentElement;
      var link = start ? start.closest('a') : null;
      if (!link || link.target !== '_blank' || !ADDRESS.test(link.href)) return;
      event.preventDefault();
      window.hostBridge.invoke('plugin:shell|open', { path: link.href }).catch(function (error) {
        console.error(error);
      });
    });
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', install, { once: true });
  } else {
    install();
  }
})();
)JS";

}  // namespace corvantis
