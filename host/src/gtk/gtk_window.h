// The window `main`: a GTK window holding one WebKit view of the app's pages, the app's
// scheme, the page bridge's message handler, downloads, and closing with the page's flush.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "desktop_backend.h"
#include "services/download_reports.h"

namespace corvantis {

class GtkHostWindow : public std::enable_shared_from_this<GtkHostWindow> {
 public:
  // Builds the window and the view, starts loading the page and shows the window.
  static std::shared_ptr<GtkHostWindow> open(const WindowSetup& setup, WindowEvents events);
  ~GtkHostWindow();
  GtkHostWindow(const GtkHostWindow&) = delete;
  GtkHostWindow& operator=(const GtkHostWindow&) = delete;

  // Null once the window is gone.
  GtkWindow* window() const { return window_ ? GTK_WINDOW(window_) : nullptr; }
  WebKitWebView* view() const { return view_; }
  bool gone() const { return window_ == nullptr; }
  int exit_code() const { return exit_code_; }

  void run_script(const std::string& script);
  // As the close button: the page stores what it holds (bounded in time), then the window goes.
  void close();

 private:
  GtkHostWindow(const WindowSetup& setup, WindowEvents events);
  void build();
  void connect_view_signals();
  void on_scheme_request(WebKitURISchemeRequest* request);
  void answer_bytes(WebKitURISchemeRequest* request, std::string_view key);
  void on_ipc_message(WebKitJavascriptResult* result);
  gboolean on_decide_policy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  gboolean on_delete_event();
  void finish_close();
  void on_destroyed();

  WindowSetup setup_;
  WindowEvents events_;
  WebKitWebContext* web_context_ = nullptr;
  WebKitWebView* view_ = nullptr;
  GtkWidget* window_ = nullptr;
  bool closing_ = false;
  guint flush_limit_ = 0;
  GCancellable* flush_cancel_ = nullptr;
  int exit_code_ = 0;
};

// Saves downloads started in `context` into the file `place` reserves for each (never over
// an existing one); a failed download is reported on stderr. `report` gets each download's
// start and end, on the window's thread.
void connect_downloads(WebKitWebContext* context,
                       std::function<std::optional<DownloadPlace>(std::string_view, std::string*)> place,
                       std::function<void(const DownloadReport&)> report);

}  // namespace corvantis
