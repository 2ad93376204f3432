/*
 * Puts one WebKit view into a GTK window and turns what happens there into calls on the window's
 * events. Building sets up the web context, the scripts and the view, starts the load, and only
 * then makes the window. After that the main loop drives it through handlers that hold weak
 * references. Closing runs in steps: a delete request starts the page's flush, the flush or a
 * timer destroys the window, and the destroy handler clears the pointers and quits the loop.
 * Downloads are served by free functions that keep their state on the WebKitDownload object
 * itself.
 */
#include "gtk_window.h"

#include <iostream>
#include <optional>
#include <vector>

#include <glib/gstdio.h>
#include <libsoup/soup.h>

#include "app_pages.h"
#include "assets.h"
#include "bridge_script.h"
#include "gtk_signals.h"
#include "ipc_channel.h"
#include "page_bytes.h"
#include "pdf_viewer.h"
#include "services/download_files.h"
#include "services/download_reports.h"

namespace corvantis {
namespace {

constexpr const char* kRunFailure = "error while running the application";
// The page stores its collections a moment after each change; before the view goes, it gets
// the chance to store what is still pending, for at most this long.
constexpr guint kPageFlushLimitMs = 3000;
// The text is the body of an async function, so `await` is allowed and the call completes only
// when the page's promise settles. A page that does not define the function finishes at once, so
// closing is not held up.
constexpr const char* kPageFlushScript =
    "if (typeof window.corvantisFlushPendingWrites === 'function') await window.corvantisFlushPendingWrites();";

// Tries the keys in order and returns the first image that decodes, or null when none does. The
// caller owns the returned reference.
GdkPixbuf* load_window_icon(const AssetTable& assets) {
  for (const char* key : {"/logo.png", "/icon.png", "/favicon.svg"}) {
    const AssetEntry* entry = assets.find(key);
    if (!entry) continue;
    auto bytes = decompress_asset(*entry, nullptr);
    if (!bytes) continue;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    // A vector logo is drawn at the largest size a window manager asks for.
    connect_owned<void, GdkPixbufLoader*, int, int>(loader, "size-prepared", [](GdkPixbufLoader* l, int w, int h) {
      // The longer side becomes 256 and the other keeps the proportion: 100 by 50 gives 256 by 256
      // * 50 / 100 = 128, and 50 by 100 gives 128 by 256. An image with a side of 256 or more
      // keeps its own size. The tests for zero also keep the divisions valid.
      if (w > 0 && h > 0 && w < 256 && h < 256) {
        const int side = 256;
        gdk_pixbuf_loader_set_size(l, w >= h ? side : side * w / h, h >= w ? side : side * h / w);
      }
    });
    GdkPixbuf* icon = nullptr;
    // Closing tells the loader that the data is complete, so the pixbuf is taken only when both
    // the write and the close succeed.
    if (gdk_pixbuf_loader_write(loader, bytes->data(), bytes->size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      icon = gdk_pixbuf_loader_get_pixbuf(loader);
      // The loader owns the pixbuf it hands out; this reference keeps the icon alive past the
      // unref of the loader below.
      if (icon) g_object_ref(icon);
    } else {
      gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    if (icon) return icon;
  }
  return nullptr;
}

// Adds a script that runs before the page's own scripts, in the top frame only, so an embedded
// frame does not get it. `allow` is a null-terminated list of URL patterns. An empty source adds
// nothing.
void add_script(WebKitUserContentManager* content, const std::string& source, const gchar* const* allow) {
  if (source.empty()) return;
  WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

// The engine returns a newly allocated string, which is copied and released with g_free. Null
// becomes an empty string.
std::string text_of(JSCValue* value) {
  char* s = jsc_value_to_string(value);
  std::string out = s ? s : "";
  g_free(s);
  return out;
}

}  // namespace

// Creation takes two steps because build() calls weak_from_this(), which gives an empty pointer
// until a shared_ptr owns the object. Called from the constructor, it would hand dead references
// to the handlers. on_shown runs inside build(), so it comes before the caller has the returned
// pointer.
std::shared_ptr<GtkHostWindow> GtkHostWindow::open(const WindowSetup& setup, WindowEvents events) {
  std::shared_ptr<GtkHostWindow> window(new GtkHostWindow(setup, std::move(events)));
  window->build();
  return window;
}

GtkHostWindow::GtkHostWindow(const WindowSetup& setup, WindowEvents events)
    : setup_(setup), events_(std::move(events)) {}

// The weak references have expired by now, so handlers set off by the destruction below do
// nothing: on_destroyed() is not reached, and a flush callback that arrives later finds no window.
// Removing the timer also frees the weak pointer it carries.
GtkHostWindow::~GtkHostWindow() {
  if (flush_limit_) g_source_remove(flush_limit_);
  if (flush_cancel_) {
    g_cancellable_cancel(flush_cancel_);
    g_object_unref(flush_cancel_);
  }
  if (window_) gtk_widget_destroy(window_);
  // The context is released after the window because the view inside the window uses it.
  if (web_context_) g_object_unref(web_context_);
}

// Runs once, from open(). The handlers copy `weak` and not a shared_ptr: the window owns the view
// and the view owns its handlers, so a strong reference there would form a cycle and keep the
// object alive.
void GtkHostWindow::build() {
  std::weak_ptr<GtkHostWindow> weak = weak_from_this();

  // The profile holds the page's browser storage; it must persist.
  const std::string profile = setup_.profile.string();
  const std::string cache = (setup_.profile / "cache").string();
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-data-directory", profile.c_str(),
                                                                   "base-cache-directory", cache.c_str(), nullptr);
  web_context_ = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  webkit_web_context_set_cache_model(web_context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

  const std::string scheme = setup_.asset_origin.substr(0, setup_.asset_origin.find("://"));
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_);
  // A secure scheme is not treated as insecure content by WebKit. With CORS enabled, requests from
  // another origin are judged by the Access-Control-Allow-Origin header that the answers below
  // carry.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  webkit_web_context_register_uri_scheme(
      web_context_, scheme.c_str(),
      +[](WebKitURISchemeRequest* request, gpointer data) {
        // The context is reference counted and may outlast the window object, so a request can
        // find no window. It still has to be finished, here with an error, or the page would wait
        // for it.
        if (auto self = static_cast<std::weak_ptr<GtkHostWindow>*>(data)->lock()) {
          self->on_scheme_request(request);
        } else {
          GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CLOSED, "the window is gone");
          webkit_uri_scheme_request_finish_error(request, error);
          g_error_free(error);
        }
      },
      new std::weak_ptr<GtkHostWindow>(weak),
      +[](gpointer data) { delete static_cast<std::weak_ptr<GtkHostWindow>*>(data); });
  // The page hands its downloads over one at a time and learns from these what became of each.
  connect_downloads(web_context_, setup_.place_download, [weak](const DownloadReport& report) {
    if (auto self = weak.lock()) self->run_script(download_report_script(report));
  });

  // The bridge and its key go to the app's own pages only.
  std::vector<std::string> patterns = page_script_patterns(setup_.origins);
  // The list holds pointers into the strings of `patterns`, so `patterns` must stay unchanged
  // until the last script is added. The null marks the end of the list for WebKit.
  std::vector<const gchar*> allow;
  for (const auto& pattern : patterns) allow.push_back(pattern.c_str());
  allow.push_back(nullptr);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  for (const auto& script : setup_.scripts) add_script(content, script, allow.data());
  add_pdf_viewer_content(content, setup_.origins);
  // Connected before the handler name is registered, so that no message can arrive while nothing
  // listens.
  connect_owned<void, WebKitUserContentManager*, WebKitJavascriptResult*>(
      content, (std::string("script-message-received::") + kIpcHandlerName).c_str(),
      [weak](WebKitUserContentManager*, WebKitJavascriptResult* result) {
        if (auto self = weak.lock()) self->on_ipc_message(result);
      });
  webkit_user_content_manager_register_script_message_handler(content, kIpcHandlerName);
  if (!setup_.test_handler.empty()) {
    connect_owned<void, WebKitUserContentManager*, WebKitJavascriptResult*>(
        content, ("script-message-received::" + setup_.test_handler).c_str(),
        [weak](WebKitUserContentManager*, WebKitJavascriptResult* result) {
          auto self = weak.lock();
          if (!self || !self->events_.on_test_message) return;
          JSCValue* value = webkit_javascript_result_get_js_value(result);
          // A string is passed on as it is and other values as JSON: 'done' arrives as done, {ok:
          // true} as {"ok":true}. A value without a JSON form arrives as "null".
          char* text = jsc_value_is_string(value) ? jsc_value_to_string(value) : jsc_value_to_json(value, 0);
          self->events_.on_test_message(text ? text : "null");
          g_free(text);
        });
    webkit_user_content_manager_register_script_message_handler(content, setup_.test_handler.c_str());
  }

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, setup_.developer_extras);
  webkit_settings_set_hardware_acceleration_policy(settings, setup_.rendering == Rendering::Accelerated
                                                                 ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS
                                                                 : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);

  // The web context can be given only at construction, hence g_object_new with properties. The new
  // view has a floating reference, which gtk_container_add takes over further down, so view_
  // itself owns nothing.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, "user-content-manager",
                                       content, "settings", settings, nullptr));
  g_object_unref(content);
  g_object_unref(settings);
  connect_view_signals();
  // The page's own background from the first frame: no light flash before it paints.
  GdkRGBA background;
  // A background that does not parse falls back to black, so the view gets a valid colour either
  // way.
  if (!gdk_rgba_parse(&background, setup_.background.c_str())) gdk_rgba_parse(&background, "#000000");
  webkit_web_view_set_background_color(view_, &background);
  // The web process starts with the load: begun before the window is made, it starts while
  // the window and its icon are being built.
  webkit_web_view_load_uri(view_, setup_.start_url.c_str());

  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* win = GTK_WINDOW(window_);
  gtk_window_set_title(win, setup_.title.c_str());
  gtk_window_set_default_size(win, setup_.width, setup_.height);
  GdkGeometry hints{};
  hints.min_width = setup_.min_width;
  hints.min_height = setup_.min_height;
  gtk_window_set_geometry_hints(win, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(win, setup_.resizable);
  if (setup_.centered) gtk_window_set_position(win, GTK_WIN_POS_CENTER);
  if (setup_.assets) {
    if (GdkPixbuf* icon = load_window_icon(*setup_.assets)) {
      gtk_window_set_icon(win, icon);
      g_object_unref(icon);
    }
  }
  GtkCssProvider* css = gtk_css_provider_new();
  const std::string rule = "window { background-color: " + setup_.background + "; }";
  gtk_css_provider_load_from_data(css, rule.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window_), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  connect_owned<gboolean, GtkWidget*, GdkEvent*>(window_, "delete-event", [weak](GtkWidget*, GdkEvent*) -> gboolean {
    auto self = weak.lock();
    // FALSE lets GTK go on and destroy the window; TRUE keeps it open while the page flushes.
    return self ? self->on_delete_event() : FALSE;
  });
  connect_owned<void, GtkWidget*>(window_, "destroy", [weak](GtkWidget*) {
    if (auto self = weak.lock()) self->on_destroyed();
  });

  gtk_widget_show_all(window_);
  if (events_.on_shown) events_.on_shown();
}

// Needs view_ to be set and runs before the load starts, so the first navigation already passes
// through on_decide_policy().
void GtkHostWindow::connect_view_signals() {
  std::weak_ptr<GtkHostWindow> weak = weak_from_this();
  connect_owned<void, WebKitWebView*, WebKitWebProcessTerminationReason>(
      view_, "web-process-terminated", [weak](WebKitWebView*, WebKitWebProcessTerminationReason reason) {
        auto self = weak.lock();
        if (!self) return;
        const char* why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit"
                          : reason == WEBKIT_WEB_PROCESS_CRASHED             ? "crashed"
                                                                             : "ended";
        std::cerr << "corvantis: " << kRunFailure << ": the web process " << why << '\n';
        self->exit_code_ = 101;
        // Not from inside the view's own signal: destroying the view there crashes WebKit.
        post_to_main_loop([weak] {
          // The window can go away between the post and this call, so both the object and window_
          // are tested again.
          auto s = weak.lock();
          if (s && s->window_) gtk_widget_destroy(s->window_);
        });
      });
  connect_owned<gboolean, WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType>(
      view_, "decide-policy",
      [weak](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
        auto self = weak.lock();
        return self ? self->on_decide_policy(decision, type) : FALSE;
      });
  connect_owned<gboolean, WebKitWebView*, WebKitPrintOperation*>(
      view_, "print", [weak](WebKitWebView*, WebKitPrintOperation*) -> gboolean {
        auto self = weak.lock();
        // Without a print handler, FALSE leaves the request to WebKit's own dialog.
        if (!self || !self->events_.on_print) return FALSE;
        // Handled here: the default handler would run the dialog in a nested loop.
        self->events_.on_print();
        return TRUE;
      });
}

// No callback is given, so the script's result and errors are not seen. Once the window is
// destroyed the call does nothing, which lets late download reports arrive without harm.
void GtkHostWindow::run_script(const std::string& script) {
  if (!view_) return;
  webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

// on_delete_event() returns FALSE only when there is no view to ask, and then the window is
// destroyed at once. A repeated call during closing gets TRUE and changes nothing.
void GtkHostWindow::close() {
  // The close button's own path, taken directly: GTK drops a delete request while a modal
  // dialog holds the grab, and the system ending the app must not wait for the user.
  if (window_ && !on_delete_event()) gtk_widget_destroy(window_);
}

void GtkHostWindow::on_scheme_request(WebKitURISchemeRequest* request) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  std::string bytes_prefix = setup_.asset_origin;
  bytes_prefix.append(PageBytes::kPath);
  if (uri && setup_.take_bytes && std::string_view(uri).starts_with(bytes_prefix)) {
    return answer_bytes(request, std::string_view(uri).substr(bytes_prefix.size()));
  }
  AssetResponse response = serve_asset(*setup_.assets, uri ? uri : "", setup_.asset_origin);
  const gsize size = response.body.size();
  // The copy is needed: `response` is a local, and WebKit reads the stream after this function has
  // returned.
  GBytes* bytes = g_bytes_new(response.body.data(), size);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(reply, static_cast<guint>(response.status), nullptr);
  webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", response.content_type.c_str());
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", response.allow_origin.c_str());
  // The reply takes ownership of the headers, so they are not freed here. The bytes, the stream
  // and the reply are counted references, each dropped once its next holder has it.
  webkit_uri_scheme_response_set_http_headers(reply, headers);
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
}

// Streams the bytes an answer left for the page, without copying them; each key serves once.
void GtkHostWindow::answer_bytes(WebKitURISchemeRequest* request, std::string_view key) {
  auto bytes = setup_.take_bytes(key);
  // A key without bytes fails the request, so the page sees an error and not an empty body.
  if (!bytes) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such bytes");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // The vector moves to the heap because it must outlast this call. The GBytes points into its
  // memory and deletes it when the last reference goes, which is the one the stream holds after
  // the unref below.
  auto* held = new std::vector<std::uint8_t>(std::move(*bytes));
  GBytes* data = g_bytes_new_with_free_func(
      held->data(), held->size(), +[](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, held);
  const gint64 size = static_cast<gint64>(g_bytes_get_size(data));
  GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
  g_bytes_unref(data);
  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, size);
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(reply, 200, nullptr);
  webkit_uri_scheme_response_set_content_type(reply, "application/octet-stream");
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", "application/octet-stream");
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", setup_.asset_origin.c_str());
  webkit_uri_scheme_response_set_http_headers(reply, headers);
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
}

// Accepts a plain string, or an object with a string `message` and an optional string `body`. The
// property getters return new references that must be released; `value` belongs to `result` and
// must not be.
void GtkHostWindow::on_ipc_message(WebKitJavascriptResult* result) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  PageMessage message;
  if (jsc_value_is_string(value)) {
    message.text = text_of(value);
  } else if (jsc_value_is_object(value)) {
    JSCValue* text = jsc_value_object_get_property(value, "message");
    if (text && jsc_value_is_string(text)) message.text = text_of(text);
    if (text) g_object_unref(text);
    JSCValue* body = jsc_value_object_get_property(value, "body");
    if (body && jsc_value_is_string(body)) message.body = text_of(body);
    if (body) g_object_unref(body);
  }
  if (message.text.empty()) {
    std::cerr << "corvantis: IPC message dropped: not a text message\n";
    return;
  }
  // The address is read when the message arrives, so the receiver learns which page the view had
  // at that moment. It is empty when there is none.
  const char* uri = view_ ? webkit_web_view_get_uri(view_) : nullptr;
  message.page_url = uri ? uri : "";
  if (events_.on_message) events_.on_message(std::move(message));
}

// The window shows the app's own pages only. Leaving them is refused; a web, mail or phone
// address the user clicked goes to the desktop's default handler.
gboolean GtkHostWindow::on_decide_policy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  // FALSE leaves a decision to WebKit's default and TRUE says it was made here. Decisions on new
  // windows and responses take the default.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  const std::string url = uri ? uri : "";
  if (stays_in_app(url, setup_.origins)) return FALSE;
  webkit_policy_decision_ignore(decision);
  // Only a user's click opens anything: a frame's own load or a script must not.
  if (!webkit_navigation_action_is_user_gesture(action)) {
    std::cerr << "corvantis: navigation to " << url << " refused: not a page of the app\n";
    return TRUE;
  }
  if (events_.on_outside_link) events_.on_outside_link(url);
  return TRUE;
}

// Closing asks the page to store what it still holds, then destroys the window once the page
// is done or the time limit has passed, whichever comes first.
gboolean GtkHostWindow::on_delete_event() {
  if (closing_) return TRUE;  // already on its way
  if (!view_) return FALSE;
  // Nothing sets this back, so the flush starts at most once in the window's life.
  closing_ = true;
  std::weak_ptr<GtkHostWindow> weak = weak_from_this();
  flush_cancel_ = g_cancellable_new();
  flush_limit_ = g_timeout_add_full(
      G_PRIORITY_DEFAULT, kPageFlushLimitMs,
      +[](gpointer data) -> gboolean {
        if (auto self = static_cast<std::weak_ptr<GtkHostWindow>*>(data)->lock()) {
          // Cleared first so that finish_close() does not remove the running timer; the return
          // value below does that.
          self->flush_limit_ = 0;
          self->finish_close();
        }
        return G_SOURCE_REMOVE;
      },
      new std::weak_ptr<GtkHostWindow>(weak),
      +[](gpointer data) { delete static_cast<std::weak_ptr<GtkHostWindow>*>(data); });
  struct Pending {
    // The callback can run after the window object is gone, so it carries a weak pointer and its
    // own reference to the cancellable.
    std::weak_ptr<GtkHostWindow> window;
    GCancellable* cancel;
  };
  webkit_web_view_call_async_javascript_function(
      view_, kPageFlushScript, -1, nullptr, nullptr, nullptr, flush_cancel_,
      +[](GObject* view, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
        // A script error or a cancel gives null here. An error is treated like a finished flush,
        // so a failing page cannot block closing.
        if (JSCValue* value =
                webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, nullptr)) {
          g_object_unref(value);
        }
        // A cancelled flush means that the window was destroyed already or its object is going, so
        // there is nothing left to close.
        if (!g_cancellable_is_cancelled(pending->cancel)) {
          if (auto self = pending->window.lock()) self->finish_close();
        }
        g_object_unref(pending->cancel);
      },
      new Pending{weak, G_CANCELLABLE(g_object_ref(flush_cancel_))});
  return TRUE;
}

// Reached from the timer or from the flush callback, whichever comes first. Destroying the window
// runs on_destroyed(), which cancels the flush, so the slower flush callback then skips its part.
void GtkHostWindow::finish_close() {
  if (flush_limit_) {
    g_source_remove(flush_limit_);
    flush_limit_ = 0;
  }
  if (window_) gtk_widget_destroy(window_);
}

// Clears the pointers that GTK has just made invalid; gone(), run_script() and finish_close() rely
// on them being null. The cancel comes first so that a pending flush does not try to close again.
void GtkHostWindow::on_destroyed() {
  if (flush_cancel_) g_cancellable_cancel(flush_cancel_);
  window_ = nullptr;
  view_ = nullptr;
  // A start-up failure destroys the window before the loop runs.
  if (gtk_main_level() > 0) gtk_main_quit();
}

// ----- downloads -------------------------------------------------------------------------

namespace {

// Names for data attached to the download object. Each value is stored with its own free function,
// so it is released with the download.
constexpr const char* kDestinationKey = "corvantis-destination";
constexpr const char* kProgressKey = "corvantis-progress";
constexpr const char* kNameKey = "corvantis-name";

using ReportToPage = std::function<void(const DownloadReport&)>;
using PlaceDownload = std::function<std::optional<DownloadPlace>(std::string_view, std::string*)>;

// Picks the best name known so far: the cleaned name stored by on_decide_destination(), then the
// server's suggestion, then the address, then a fixed phrase.
std::string download_label(WebKitDownload* download) {
  if (auto* name = static_cast<const char*>(g_object_get_data(G_OBJECT(download), kNameKey))) return name;
  WebKitURIResponse* response = webkit_download_get_response(download);
  const char* name = response ? webkit_uri_response_get_suggested_filename(response) : nullptr;
  if (name && *name) return name;
  WebKitURIRequest* request = webkit_download_get_request(download);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  return uri ? uri : "a download";
}

DownloadProgress* progress_of(WebKitDownload* download) {
  return static_cast<DownloadProgress*>(g_object_get_data(G_OBJECT(download), kProgressKey));
}

// Prints and reports only when the download's progress object returns a report for this failure;
// otherwise the call leaves no trace.
void report_failure(WebKitDownload* download, const std::string& why, const ReportToPage& report) {
  DownloadProgress* progress = progress_of(download);
  auto ended = progress ? progress->failed(why) : std::nullopt;
  if (!ended) return;
  std::cerr << "corvantis: download of " << download_label(download) << " failed: " << why << '\n';
  report(*ended);
}

gboolean on_decide_destination(WebKitDownload* download, const gchar* suggested, const PlaceDownload& place,
                               const ReportToPage& report) {
  const std::string name = safe_download_name(suggested ? suggested : "");
  // Stored before a place is sought, so that a refusal below is already logged under this name.
  g_object_set_data_full(G_OBJECT(download), kNameKey, g_strdup(name.c_str()), g_free);
  std::string error = "no folder for downloads";
  auto placed = place ? place(name, &error) : std::nullopt;
  if (!placed) {
    // Reported before the cancel, because cancelling makes WebKit emit "failed" with its own
    // message, and the reason from `place` should be the first one recorded.
    report_failure(download, error, report);
    webkit_download_cancel(download);
    return TRUE;
  }
  const std::string path = placed->file.string();
  if (!placed->fallback.empty()) {
    std::cerr << "corvantis: " << placed->fallback << "; " << name << " goes to " << placed->file.parent_path().string()
              << '\n';
  }
  // Only a download that got a place has this entry. on_download_failed() uses it to tell whether
  // there is a file to remove.
  g_object_set_data_full(G_OBJECT(download), kDestinationKey, g_strdup(path.c_str()), g_free);
  if (DownloadProgress* progress = progress_of(download)) progress->landing(placed->file, !placed->fallback.empty());
  // The empty file was made for this download alone.
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, path.c_str());
  return TRUE;
}

void on_download_failed(WebKitDownload* download, GError* error, const ReportToPage& report) {
  report_failure(download, error ? error->message : "unknown error", report);
  // Nothing half-written stays behind under a name the user would trust.
  if (auto* dest = static_cast<const char*>(g_object_get_data(G_OBJECT(download), kDestinationKey))) {
    g_unlink(dest);
  }
}

}  // namespace

void connect_downloads(WebKitWebContext* context, PlaceDownload place,
                       std::function<void(const DownloadReport&)> report) {
  // One handler on the context catches each new download and connects the others to that download.
  // They copy `place` and `report`, so they do not depend on the caller's objects.
  connect_owned<void, WebKitWebContext*, WebKitDownload*>(
      context, "download-started",
      [place = std::move(place), report = std::move(report)](WebKitWebContext*, WebKitDownload* download) {
        WebKitURIRequest* request = webkit_download_get_request(download);
        const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
        // Attached before the other handlers are connected, since they look it up through
        // progress_of().
        auto* progress = new DownloadProgress(uri ? uri : "");
        g_object_set_data_full(
            G_OBJECT(download), kProgressKey, progress, +[](gpointer p) { delete static_cast<DownloadProgress*>(p); });
        connect_owned<gboolean, WebKitDownload*, const gchar*>(
            download, "decide-destination", [place, report](WebKitDownload* d, const gchar* suggested) {
              return on_decide_destination(d, suggested, place, report);
            });
        connect_owned<void, WebKitDownload*, GError*>(
            download, "failed", [report](WebKitDownload* d, GError* error) { on_download_failed(d, error, report); });
        connect_owned<void, WebKitDownload*>(download, "finished", [report](WebKitDownload* d) {
          // WebKit emits "finished" after "failed" as well, so a report goes out only if
          // finished() returns one.
          if (DownloadProgress* p = progress_of(d)) {
            if (auto ended = p->finished()) report(*ended);
          }
        });
        report(progress->started());
      });
}

}  // namespace corvantis
