// The GTK/WebKit layer: start-up order, the window `main`, the app scheme, the page bridge.
#include <pthread.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include "../../manifest/app_config.h"
#include "../app_pages.h"
#include "../bridge_script.h"
#include "../host.h"
#include "../ipc_channel.h"
#include "../worker_pool.h"

namespace corvantis {

namespace {

// 8 shifted left by 20 bits is 8 * 1,048,576 = 8,388,608 bytes.
constexpr std::size_t kStartupStackBytes = 8u << 20;
// Registered with the page only when the options carry on_test_message.
constexpr const char* kTestHandlerName = "corvantisTest";
constexpr const char* kRunFailure = "error while running the application";
// The page stores its collections a moment after each change; before the view goes, it gets
// the chance to store what is still pending, for at most this long.
constexpr guint kPageFlushLimitMs = 3000;
// WebKit runs this as the body of an async function, which is why it may use `await`. The
// completion callback in on_delete_event() then waits for the page's promise, or comes at once if
// the page has no such function.
constexpr const char* kPageFlushScript =
    "if (typeof window.corvantisFlushPendingWrites === 'function') await window.corvantisFlushPendingWrites();";

// Queues the task on GLib's default main context, where it runs at default priority and so ahead
// of ordinary idle work. The heap copy is freed by the source's destroy function, not by the
// callback, so it is released even if the source is removed before it runs.
void post_to_main(std::function<void()> fn) {
  auto* task = new std::function<void()>(std::move(fn));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer p) -> gboolean {
        (*static_cast<std::function<void()>*>(p))();
        // One run per task: keeping the source would call the function again on each turn of the
        // loop.
        return G_SOURCE_REMOVE;
      },
      task, [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

// A registered name whose commands are not offered yet.
class NamedService final : public Service {
 public:
  explicit NamedService(std::string name) : name_(std::move(name)) {}
  std::string_view name() const override { return name_; }
  void handle(const std::string& command, IpcRequest, Reply reply) override {
    // The rejection names the full command: for the service "fs" and the command "read" the text
    // is built from "plugin:fs|read".
    reply.reject(not_found_text("plugin:" + name_ + "|" + command));
  }

 private:
  std::string name_;
};

// GLib supplies the user's config, data and cache directories, which on Linux follow the XDG
// variables.
AppPaths current_app_paths() {
  return app_paths_from_base(g_get_user_config_dir(), g_get_user_data_dir(), g_get_user_cache_dir());
}

// Runs build_app_context on its own thread with an 8 MiB stack and waits for it.
struct ContextJob {
  // The job is shared by two threads without a lock. That works because the starter touches it
  // only before the thread is created and after it is joined. The two pointers are borrowed and
  // must stay valid until then.
  const AssetTable* assets;
  const AppPaths* paths;
  std::optional<AppContext> context;
  std::string error;
};

void* build_context_on_thread(void* arg) {
  auto* job = static_cast<ContextJob*>(arg);
  // Linux allows 15 characters in a thread name plus the terminator, and this name uses exactly
  // 15; a longer one would be refused.
  pthread_setname_np(pthread_self(), "gen-app-context");
  // An exception that left a thread's start function would end the process, so its text is carried
  // back in the job and printed by run_host().
  try {
    job->context.emplace(build_app_context(*job->assets, *job->paths));
  } catch (const std::exception& e) {
    job->error = e.what();
  }
  return nullptr;
}

// Goes through the keys in order of preference; an entry that is absent or cannot be unpacked or
// decoded leads to the next. Null means that the window gets no icon of its own. The caller must
// unref the result.
GdkPixbuf* load_window_icon(const AssetTable& assets) {
  for (const char* key : {"/logo.png", "/icon.png", "/favicon.svg"}) {
    const AssetEntry* entry = assets.find(key);
    if (!entry) continue;
    auto bytes = decompress_asset(*entry, nullptr);
    if (!bytes) continue;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    // A vector logo is drawn at the largest size a window manager asks for.
    g_signal_connect(loader, "size-prepared", G_CALLBACK(+[](GdkPixbufLoader* l, int w, int h, gpointer) {
                       // Scales small images up with their shape kept: 64 by 32 becomes 256 by 256
                       // * 32 / 64 = 128, and 32 by 64 becomes 128 by 256. Once one side reaches
                       // 256 the size is left alone.
                       if (w > 0 && h > 0 && w < 256 && h < 256) {
                         int side = 256;
                         gdk_pixbuf_loader_set_size(l, w >= h ? side : side * w / h, h >= w ? side : side * h / w);
                       }
                     }),
                     nullptr);
    GdkPixbuf* icon = nullptr;
    if (gdk_pixbuf_loader_write(loader, bytes->data(), bytes->size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      icon = gdk_pixbuf_loader_get_pixbuf(loader);
      // Takes a reference of our own, since the loader's is dropped a few lines below.
      if (icon) g_object_ref(icon);
    } else {
      gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    if (icon) return icon;
  }
  return nullptr;
}

// The page answers go to; outlives the window so late answers from workers find it empty.
struct PageLink {
  WebKitWebView* view = nullptr;  // touched on the window's thread only
};

// Owns the web context and the window, and reacts to their signals through static functions that
// receive `this` as a plain pointer. It must therefore stay at one address and be used on the main
// loop's thread; only deliver() may be called from elsewhere.
class HostWindow {
 public:
  HostWindow(const HostOptions& options, const AppContext& context, ServiceRegistry& services,
             const IpcChannel& channel)
      : options_(options), context_(context), services_(services), channel_(channel) {}

  ~HostWindow() {
    // Cleared first so that answers still queued on the main loop find no view and are dropped.
    link_->view = nullptr;
    // The timer carries a plain pointer to this object, so it must not fire after the destructor.
    if (flush_limit_) g_source_remove(flush_limit_);
    if (flush_cancel_) {
      // The flush callback checks this cancellable before it touches the window, so the cancel
      // keeps a late callback away from the object.
      g_cancellable_cancel(flush_cancel_);
      g_object_unref(flush_cancel_);
    }
    // This runs on_destroy() before it returns, while the members are still intact.
    if (window_) gtk_widget_destroy(window_);
    if (web_context_) g_object_unref(web_context_);
  }

  GtkWindow* window() const { return window_ ? GTK_WINDOW(window_) : nullptr; }

  // Called once, after GTK is initialised. The order matters: scripts and handlers are in place
  // before the view exists, and the view's signals and the services are connected before the first
  // load.
  void build(const std::string& bridge) {
    const AppConfig& config = context_.config;
    const AppPaths& paths = context_.paths;

    // The webview profile holds the page's browser storage; it must persist.
    std::string profile = paths.webview_profile().string();
    std::string cache = (paths.webview_profile() / "cache").string();
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", profile.c_str(), "base-cache-directory", cache.c_str(), nullptr);
    web_context_ = webkit_web_context_new_with_website_data_manager(data);
    // The context keeps its own reference to the data manager.
    g_object_unref(data);
    webkit_web_context_set_cache_model(web_context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_);
    std::string scheme(kAppScheme);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    webkit_web_context_register_uri_scheme(web_context_, scheme.c_str(), &HostWindow::on_scheme_request, this,
                                           nullptr);

    // The bridge and its key go to the app's own pages only.
    origins_ = config.local_origins();
    std::vector<std::string> patterns = page_script_patterns(origins_);
    // These are pointers into `patterns`, closed by a null as WebKit expects, so `patterns` must
    // not change while scripts are being added.
    std::vector<const gchar*> allow;
    for (const auto& pattern : patterns) allow.push_back(pattern.c_str());
    allow.push_back(nullptr);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    add_script(content, bridge, allow.data());
    // The bridge was added first, ahead of the services' scripts and the extra ones. A service
    // with an empty script adds nothing.
    for (const auto& service : services_.services()) add_script(content, service->page_script(), allow.data());
    for (const auto& script : options_.extra_scripts) add_script(content, script, allow.data());
    std::string signal = std::string("script-message-received::") + kIpcHandlerName;
    // The signal is connected before the name is registered, so an early message has a receiver.
    g_signal_connect(content, signal.c_str(), G_CALLBACK(&HostWindow::on_ipc_message), this);
    webkit_user_content_manager_register_script_message_handler(content, kIpcHandlerName);
    if (options_.on_test_message) {
      signal = std::string("script-message-received::") + kTestHandlerName;
      g_signal_connect(content, signal.c_str(), G_CALLBACK(&HostWindow::on_test_message), this);
      webkit_user_content_manager_register_script_message_handler(content, kTestHandlerName);
    }

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
    // The web inspector is offered only when the pages come from the development server.
    webkit_settings_set_enable_developer_extras(settings, config.use_dev_server);

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_,
                                         "user-content-manager", content, "settings", settings, nullptr));
    g_object_unref(content);
    g_object_unref(settings);
    // From here on deliver() can reach the page.
    link_->view = view_;
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&HostWindow::on_web_process_terminated), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&HostWindow::on_decide_policy), this);

    const WindowConfig& wc = config.window;
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* win = GTK_WINDOW(window_);
    gtk_window_set_title(win, wc.title.c_str());
    gtk_window_set_default_size(win, wc.width, wc.height);
    GdkGeometry hints{};
    hints.min_width = wc.min_width;
    hints.min_height = wc.min_height;
    gtk_window_set_geometry_hints(win, nullptr, &hints, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(win, wc.resizable);
    if (wc.centered) gtk_window_set_position(win, GTK_WIN_POS_CENTER);
    if (GdkPixbuf* icon = load_window_icon(*context_.assets)) {
      gtk_window_set_icon(win, icon);
      g_object_unref(icon);
    }
    // The container takes over the view's floating reference, so destroying the window releases
    // the view too.
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "delete-event", G_CALLBACK(&HostWindow::on_delete_event), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(&HostWindow::on_destroy), this);

    // The services see the view before the load begins, so what they connect to it also covers the
    // first page.
    for (const auto& service : services_.services()) service->webview_ready(reinterpret_cast<_WebKitWebView*>(view_));

    // A start address in the options takes precedence over the configured one.
    std::string url = options_.start_url.empty() ? config.start_url() : options_.start_url;
    webkit_web_view_load_uri(view_, url.c_str());
    gtk_widget_show_all(window_);
    if (options_.on_window_shown) {
      // The callback receives a closer that points at this object, so it may be used only while
      // the window object lives.
      options_.on_window_shown([this] { close(); });
    }
  }

  // Same path as the window's close button: delete-event, then destroy.
  void close() {
    // GTK sends the delete event later from the main loop, so the window still exists when this
    // returns. After the window is destroyed the call does nothing.
    if (window_) gtk_window_close(GTK_WINDOW(window_));
  }

  // Sends an answer to the page; callable from any thread.
  static void deliver(const std::shared_ptr<PageLink>& link, std::uint32_t id, const Json& value) {
    // The script is built on the calling thread, and only the finished text moves to the main
    // loop. The view is tested there, at the time of use, because the window may close while the
    // task waits in the queue.
    std::string script = deliver_script(id, value);
    post_to_main([link, script = std::move(script)] {
      if (link->view) {
        webkit_web_view_evaluate_javascript(link->view, script.c_str(), static_cast<gssize>(script.size()),
                                            nullptr, nullptr, nullptr, nullptr, nullptr);
      }
    });
  }

  int exit_code() const { return exit_code_; }

 private:
  static void add_script(WebKitUserContentManager* content, const std::string& source, const gchar* const* allow) {
    if (source.empty()) return;
    // Top frame and document start: the script is ready before the page's own code runs, and
    // embedded frames do not receive it.
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }

  // Answers one request for the app's scheme from the embedded assets. The status, content type
  // and allowed origin come from serve_asset(), so an unknown path is answered by whatever
  // response it returns.
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self_ptr) {
    auto* self = static_cast<HostWindow*>(self_ptr);
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    AssetResponse response = serve_asset(*self->context_.assets, uri ? uri : "", kAppOrigin);
    gsize size = response.body.size();
    // Copies the body, because WebKit reads from the stream after `response` has gone out of
    // scope.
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
    // The reply becomes the owner of the headers, so there is no unref for them.
    webkit_uri_scheme_response_set_http_headers(reply, headers);
    webkit_uri_scheme_request_finish_with_response(request, reply);
    g_object_unref(reply);
  }

  // The page posts either a plain string or an object with `message` and, if needed, `body`.
  // Property values are new references and are released here, while the outer value belongs to
  // `result`.
  static void on_ipc_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self_ptr) {
    auto* self = static_cast<HostWindow*>(self_ptr);
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    std::string text;
    // Optional, so that an absent body can be told apart from an empty one.
    std::optional<std::string> body;
    auto text_of = [](JSCValue* v) {
      char* s = jsc_value_to_string(v);
      std::string out = s ? s : "";
      g_free(s);
      return out;
    };
    if (jsc_value_is_string(value)) {
      text = text_of(value);
    } else if (jsc_value_is_object(value)) {
      JSCValue* message = jsc_value_object_get_property(value, "message");
      if (message && jsc_value_is_string(message)) text = text_of(message);
      if (message) g_object_unref(message);
      JSCValue* body_value = jsc_value_object_get_property(value, "body");
      if (body_value && jsc_value_is_string(body_value)) body = text_of(body_value);
      if (body_value) g_object_unref(body_value);
    }
    if (text.empty()) {
      std::cerr << "corvantis: IPC message dropped: not a text message\n";
    } else {
      const char* uri = self->view_ ? webkit_web_view_get_uri(self->view_) : nullptr;
      std::optional<std::string_view> body_view;
      // The view points into the local `body`, so it is valid only until this handler returns.
      if (body) body_view = *body;
      // The answer callback keeps the shared link and not the window, so a worker may answer after
      // the window is gone.
      self->channel_.receive(text, body_view, uri ? uri : "", self->context_.config.window.label,
                             [link = self->link_](std::uint32_t id, const Json& v) { deliver(link, id, v); });
    }
  }

  static void on_test_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self_ptr) {
    auto* self = static_cast<HostWindow*>(self_ptr);
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    // Strings go out unchanged and other values as JSON, so 'ok' arrives without quotes while {n:
    // 1} arrives as {"n":1}. If there is no text, "null" is sent.
    char* text = jsc_value_is_string(value) ? jsc_value_to_string(value) : jsc_value_to_json(value, 0);
    self->options_.on_test_message(text ? text : "null");
    g_free(text);
  }

  // The window shows the app's own pages only. Leaving them is refused; a web, mail or phone
  // address the user clicked goes to the desktop's default handler through the opener.
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self_ptr) {
    // FALSE hands the decision back to WebKit, which is also the result for the app's own pages.
    // TRUE means that the navigation was settled here.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    auto* self = static_cast<HostWindow*>(self_ptr);
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    std::string url = uri ? uri : "";
    if (stays_in_app(url, self->origins_)) return FALSE;
    webkit_policy_decision_ignore(decision);
    // Only a user's click opens anything: a frame's own load or a script must not.
    if (!webkit_navigation_action_is_user_gesture(action)) {
      std::cerr << "corvantis: navigation to " << url << " refused: not a page of the app\n";
      return TRUE;
    }
    self->open_outside(url);
    return TRUE;
  }

  // Calls the opener service directly, without going through the router. The request still carries
  // the full command name and the window label, as one from the page would. Success is silent; a
  // rejection is printed with its reason.
  void open_outside(const std::string& url) {
    Service* opener = services_.find("opener");
    IpcRequest request;
    request.command = "plugin:opener|open_url";
    request.args = Json{{"url", url}};
    request.window_label = context_.config.window.label;
    Reply reply(request.command, [url](bool ok, const Json& value) {
      if (ok) return;
      std::cerr << "corvantis: " << url << " was not opened: " << (value.is_string() ? value.get<std::string>() : value.dump())
                << '\n';
    });
    // A missing opener is rejected through the same reply, so it takes the same path as a failed
    // opening.
    if (!opener) return reply.reject("no opener");
    opener->handle("open_url", std::move(request), std::move(reply));
  }

  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                        gpointer self_ptr) {
    auto* self = static_cast<HostWindow*>(self_ptr);
    const char* why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit"
                      : reason == WEBKIT_WEB_PROCESS_CRASHED             ? "crashed"
                                                                         : "ended";
    std::cerr << "corvantis: " << kRunFailure << ": the web process " << why << '\n';
    // run_host() returns this value after the loop ends, so a lost web process makes the whole run
    // fail.
    self->exit_code_ = kExitFailure;
    // Not from inside the view's own signal: destroying the view there crashes WebKit.
    post_to_main([self] {
      if (self->window_) gtk_widget_destroy(self->window_);
    });
  }

  // Closing asks the page to store what it still holds, then destroys the window once the
  // page is done or the time limit has passed, whichever comes first.
  static gboolean on_delete_event(GtkWidget*, GdkEvent*, gpointer self_ptr) {
    auto* self = static_cast<HostWindow*>(self_ptr);
    // A second close request must not start another flush or timer. TRUE keeps the window open
    // until the first request completes.
    if (self->closing_) return TRUE;  // already on its way
    if (!self->view_) return FALSE;
    self->closing_ = true;
    self->flush_cancel_ = g_cancellable_new();
    self->flush_limit_ = g_timeout_add(
        kPageFlushLimitMs,
        [](gpointer p) -> gboolean {
          auto* s = static_cast<HostWindow*>(p);
          // This timer ends through its return value, so the id is cleared before finish_close()
          // could remove it.
          s->flush_limit_ = 0;
          s->finish_close();
          return G_SOURCE_REMOVE;
        },
        self);
    struct Pending {
      HostWindow* self;
      GCancellable* cancel;
    };
    // The extra reference keeps the cancellable readable in the callback, even after the
    // destructor has dropped its own.
    auto* pending = new Pending{self, G_CANCELLABLE(g_object_ref(self->flush_cancel_))};
    webkit_web_view_call_async_javascript_function(
        self->view_, kPageFlushScript, -1, nullptr, nullptr, nullptr, self->flush_cancel_,
        [](GObject* view, GAsyncResult* result, gpointer p) {
          auto* pending = static_cast<Pending*>(p);
          // Null stands for a script error or a cancelled call. An error still leads to
          // finish_close(), so a broken page does not keep the window open.
          if (JSCValue* value =
                  webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, nullptr)) {
            g_object_unref(value);
          }
          // The cancellable is read before `self`: if it is cancelled, the window is already
          // destroyed or the object is being destroyed, and `self` must be left alone.
          if (!g_cancellable_is_cancelled(pending->cancel)) pending->self->finish_close();
          g_object_unref(pending->cancel);
          delete pending;
        },
        pending);
    return TRUE;
  }

  // Called when the flush ends or the time is up. The timer is removed so that it cannot fire
  // later, and window_ is tested because the window may already have gone another way.
  void finish_close() {
    if (flush_limit_) {
      g_source_remove(flush_limit_);
      flush_limit_ = 0;
    }
    if (window_) gtk_widget_destroy(window_);
  }

  static void on_destroy(GtkWidget*, gpointer self_ptr) {
    auto* self = static_cast<HostWindow*>(self_ptr);
    // A flush still under way is cancelled first, so its callback will not call finish_close() for
    // a window that no longer exists.
    if (self->flush_cancel_) g_cancellable_cancel(self->flush_cancel_);
    // GTK is disposing of these widgets, so the pointers must not be used again. The link is
    // cleared with them, which turns later answers into no-ops.
    self->window_ = nullptr;
    self->view_ = nullptr;
    self->link_->view = nullptr;
    // A start-up failure destroys the window before the loop runs.
    if (gtk_main_level() > 0) gtk_main_quit();
  }

  // These references are borrowed from run_host(), whose objects are declared before the window
  // and so outlive it.
  const HostOptions& options_;
  const AppContext& context_;
  ServiceRegistry& services_;
  const IpcChannel& channel_;
  // Kept from build(), so that navigation is judged by the same list as the script patterns.
  std::vector<std::string> origins_;
  WebKitWebContext* web_context_ = nullptr;
  WebKitWebView* view_ = nullptr;
  GtkWidget* window_ = nullptr;
  std::shared_ptr<PageLink> link_ = std::make_shared<PageLink>();
  bool closing_ = false;
  // Zero means that no timer is pending.
  guint flush_limit_ = 0;
  GCancellable* flush_cancel_ = nullptr;
  int exit_code_ = kExitOk;
};

}  // namespace

// Registers the services, builds the application context, opens the window and runs the main loop
// until the window is destroyed. Each stage needs the one before it, and a failure prints one line
// and returns kExitFailure.
int run_host(const HostOptions& options) {
  // Registration of the services, in this order, then the host's own dispatcher.
  AppPaths paths = current_app_paths();
  // Set only while the HostWindow below exists. The parent_window function reads it through a
  // reference, so services get null before and after that time.
  HostWindow* window = nullptr;
  HostRuntime runtime;
  ContextJob job{&embedded_assets(), &paths, std::nullopt, {}};
  ServiceRegistry services;
  // Declared after the context and the services so that it drains and joins before they go.
  WorkerPool workers(std::max(2u, std::min(8u, std::thread::hardware_concurrency())));
  runtime.post_to_main = post_to_main;
  // The pool has between 2 and 8 threads: 4 reported cores give 4, 16 give 8, and an unknown
  // count, reported as 0, gives 2.
  runtime.workers = &workers;
  runtime.paths = &paths;
  runtime.parent_window = [&window]() -> _GtkWindow* {
    return window ? reinterpret_cast<_GtkWindow*>(window->window()) : nullptr;
  };

  try {
    for (const char* name : {"opener", "dialog", "fs", "shell", "process", "resources"}) {
      auto service = make_native_service(name, runtime);
      // A name without a native service gets a NamedService, so its commands are answered with a
      // rejection.
      services.add(service ? std::move(service) : std::make_unique<NamedService>(name));
    }
    // Runs after the built-in names are registered, so it sees the full set.
    if (options.customize_services) options.customize_services(services, runtime);
  } catch (const std::exception& e) {
    std::cerr << "corvantis: " << kRunFailure << ": " << e.what() << '\n';
    return kExitFailure;
  }
  HostCommandHandler host_commands = [&options](const IpcRequest& request, const Reply& reply) {
    // The extra commands are asked only when the host's own dispatcher did not take the request.
    return dispatch_host_command(request, reply) ||
           (options.extra_host_commands && options.extra_host_commands(request, reply));
  };

  // The application context is built on a thread of its own with an 8 MiB stack.
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) != 0) {
    std::cerr << "corvantis: unable to create thread with 8MiB stack\n";
    return kExitFailure;
  }
  // The second call runs only if the stack size was accepted, so the thread is not started with a
  // default stack.
  const bool started = pthread_attr_setstacksize(&attr, kStartupStackBytes) == 0 &&
                       pthread_create(&thread, &attr, &build_context_on_thread, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) {
    std::cerr << "corvantis: unable to create thread with 8MiB stack\n";
    return kExitFailure;
  }
  // After the join the job belongs to this thread alone, and its result can be read.
  pthread_join(thread, nullptr);
  if (!job.context) {
    std::cerr << "corvantis: creating the generated application context failed: " << job.error << '\n';
    return kExitFailure;
  }
  AppContext& context = *job.context;

  try {
    // The same key goes to the channel and into the bridge script, so the page's messages carry
    // what the channel was given.
    std::string key = make_invoke_key();
    IpcRouter router(services, *context.grant, host_commands);
    IpcChannel channel(key, context.config.local_origins(), router, std::cerr);

    // This variant reports a missing display as a return value, where gtk_init would end the
    // process.
    if (!gtk_init_check(nullptr, nullptr)) {
      std::cerr << "corvantis: " << kRunFailure << ": cannot open the display\n";
      return kExitFailure;
    }
    // Declared after the router and the channel, so it is destroyed before the things it refers
    // to.
    HostWindow host(options, context, services, channel);
    // Set before build(), because services called from there may already ask for the parent
    // window.
    window = &host;
    host.build(bridge_script(key, channel.limits().max_body_bytes, kMaxMessageChars));
    gtk_main();
    // Cleared while `host` still exists, so that the pointer does not dangle once the block is
    // left.
    window = nullptr;
    return host.exit_code();
  } catch (const std::exception& e) {
    // The window object was destroyed as the exception left the block, so the pointer has to be
    // dropped here as well.
    window = nullptr;
    std::cerr << "corvantis: " << kRunFailure << ": " << e.what() << '\n';
    return kExitFailure;
  }
}

// Runs with default options, so the start address comes from the configuration.
int start_host() { return run_host(HostOptions{}); }

}  // namespace corvantis
