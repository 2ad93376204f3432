// WebKit shows a PDF in a frame with a viewer of its own (pdf.js, served from an internal
// scheme), which the app's page cannot reach. The window fits that viewer into the app:
// Escape and the viewer's save reach the app's page; printing and opening another file,
// which it cannot do for the app, are hidden.
#pragma once

#include <string>
#include <vector>

#include <webkit2/webkit2.h>

namespace corvantis {

// Places the viewer's script and style sheet in WebKit's PDF viewer frames only. The script
// posts to the window's top page, on one of `app_origins`:
//   { corvantisViewer: "escape" }               Escape the viewer itself did not use
//   { corvantisViewer: "save", file: Blob }     the viewer's save, with the document's bytes
//                                               (its annotations included); no `file` when the
//                                               viewer does not hold them
void add_pdf_viewer_content(WebKitUserContentManager* content, const std::vector<std::string>& app_origins);

}  // namespace corvantis
