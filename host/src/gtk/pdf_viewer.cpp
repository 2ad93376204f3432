#include "pdf_viewer.h"

#include <nlohmann/json.hpp>

namespace corvantis {
namespace {

// WebKit's viewer pages; nothing of the app runs there.
constexpr const char* kViewerPages = "webkit-pdfjs-viewer://pdfjs/*";

// Runs at the viewer's document start, so its key listener comes before the viewer's own.
// Printing from the frame would print the app's page, not the document, and opening another
// file would show it in place of the app's document: Ctrl+P and Ctrl+O do nothing here, and
// their buttons are hidden. Escape that the viewer leaves unused (no field, open dialog or
// menu of its own took it) and the viewer's save go to the app's page, which closes its
// dialog or saves the document its own way.
constexpr const char* kViewerScript = R"JS((function (appOrigins) {
  'use strict';
  if (window.top === window) return;
  function tell(message) {
    appOrigins.forEach(function (origin) {
      try { window.top.postMessage(message, origin); } catch (e) { /* not the app's page */ }
    });
  }
  window.addEventListener('keydown', function (event) {
    var mod = event.ctrlKey || event.metaKey;
    if (mod && !event.altKey && /^[pPoO]$/.test(event.key)) {
      event.preventDefault();
      event.stopImmediatePropagation();
      return;
    }
    if (event.key !== 'Escape' || mod || event.altKey || event.shiftKey) return;
    var target = event.target;
    if (target && (target.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName || ''))) return;
    if (document.querySelector('dialog[open]')) return;
    setTimeout(function () {
      if (!event.defaultPrevented) tell({ corvantisViewer: 'escape' });
    }, 0);
  }, true);
  function fit(app) {
    var downloads = app.downloadManager;
    if (downloads) {
      downloads.download = function (data) {
        var file = data instanceof Blob ? data : new Blob([data], { type: 'application/pdf' });
        tell({ corvantisViewer: 'save', file: file });
      };
      downloads.downloadUrl = function () { tell({ corvantisViewer: 'save' }); };
    }
    app.triggerPrinting = function () {};
  }
  var fitted = false;
  function hook() {
    var app = window.PDFViewerApplication;
    if (fitted || !app || !app.initializedPromise) return;
    fitted = true;
    app.initializedPromise.then(function () { fit(app); });
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', hook, { once: true });
  else hook();
  window.addEventListener('load', hook, { once: true });
})()JS";

// The print buttons, and the menu's button that opens another file in place of the app's
// document (WebKit's own style hides only the tool bar's one); with them goes the menu's
// separator below that group, which would otherwise open the menu with an empty line.
constexpr const char* kViewerStyle =
    "#print, #secondaryPrint, #secondaryOpenFile, #secondaryDownload + .horizontalToolbarSeparator"
    " { display: none !important; }";

}  // namespace

void add_pdf_viewer_content(WebKitUserContentManager* content, const std::vector<std::string>& app_origins) {
  const gchar* pages[] = {kViewerPages, nullptr};
  const std::string source = std::string(kViewerScript) + nlohmann::json(app_origins).dump() + ");\n";
  WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, pages, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  WebKitUserStyleSheet* style = webkit_user_style_sheet_new(kViewerStyle, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                            WEBKIT_USER_STYLE_LEVEL_USER, pages, nullptr);
  webkit_user_content_manager_add_style_sheet(content, style);
  webkit_user_style_sheet_unref(style);
}

}  // namespace corvantis
