// The real desktop: GTK 3 message boxes and file choosers shown without a nested loop, the
// GTK print dialog, launching through GIO, and the webview's downloads.
#include <cctype>
#include <cstring>
#include <iostream>

#include <gio/gio.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <webkit2/webkit2.h>

#include "desktop_backend.h"
#include "dialog_service.h"
#include "download_files.h"
#include "fs_service.h"
#include "scopes.h"

namespace corvantis {
namespace {

GtkWindow* gtk_parent(_GtkWindow* parent) { return reinterpret_cast<GtkWindow*>(parent); }

// GTK reads "_" in button labels as a mnemonic marker; the page's labels are plain text.
std::string plain_label(const std::string& label) {
  std::string out;
  for (char c : label) {
    out.push_back(c);
    if (c == '_') out.push_back('_');
  }
  return out;
}

// A callback kept on a GObject until its signal fires or the object goes away.
template <typename Fn>
Fn* keep(Fn fn) {
  return new Fn(std::move(fn));
}
template <typename Fn>
void drop(gpointer data, GClosure*) {
  delete static_cast<Fn*>(data);
}

// "*.[pP][dD][fF]": GTK 3 filter patterns are case-sensitive.
std::string extension_pattern(const std::string& ext) {
  if (ext == "*" || ext.empty()) return "*";
  std::string pattern = "*.";
  for (unsigned char c : ext) {
    if (std::isalpha(c)) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(c));
      pattern += static_cast<char>(std::toupper(c));
      pattern += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
      pattern += '\\';
      pattern += static_cast<char>(c);
    } else {
      pattern += static_cast<char>(c);
    }
  }
  return pattern;
}

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const FileFilter& f : filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.name.c_str());
    for (const std::string& ext : f.extensions) gtk_file_filter_add_pattern(filter, extension_pattern(ext).c_str());
    gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  }
}

bool is_dir(const std::string& path) { return g_file_test(path.c_str(), G_FILE_TEST_IS_DIR); }

std::string default_save_folder() {
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  if (documents && is_dir(documents)) return documents;
  return g_get_home_dir();
}

void launch_default(GtkWindow* parent, const std::string& uri, DesktopBackend::LaunchDone done) {
  GdkDisplay* display = parent ? gtk_widget_get_display(GTK_WIDGET(parent)) : gdk_display_get_default();
  GAppLaunchContext* context = display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)) : nullptr;
  auto* holder = new DesktopBackend::LaunchDone(std::move(done));
  g_app_info_launch_default_for_uri_async(
      uri.c_str(), context, nullptr,
      [](GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<DesktopBackend::LaunchDone> done(static_cast<DesktopBackend::LaunchDone*>(data));
        GError* error = nullptr;
        if (g_app_info_launch_default_for_uri_finish(result, &error)) {
          (*done)(std::nullopt);
        } else {
          (*done)(std::string("failed to open: ") + (error ? error->message : "unknown error"));
          g_clear_error(&error);
        }
      },
      holder);
  if (context) g_object_unref(context);
}

class GtkDesktop final : public DesktopBackend {
 public:
  ~GtkDesktop() override {
    if (print_settings_) g_object_unref(print_settings_);
    if (page_setup_) g_object_unref(page_setup_);
  }

  void message(_GtkWindow* parent, const MessageRequest& request, MessageDone done) override {
    const GtkMessageType type = request.kind == MessageKind::Warning ? GTK_MESSAGE_WARNING
                                : request.kind == MessageKind::Error ? GTK_MESSAGE_ERROR
                                                                     : GTK_MESSAGE_INFO;
    const bool titled = !request.title.empty();
    GtkWidget* dialog = gtk_message_dialog_new(gtk_parent(parent), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                               type, GTK_BUTTONS_NONE, "%s",
                                               titled ? request.title.c_str() : request.message.c_str());
    if (titled) gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", request.message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
    GtkDialog* box = GTK_DIALOG(dialog);
    const MessageButtons& b = request.buttons;
    if (b.cancel) gtk_dialog_add_button(box, plain_label(*b.cancel).c_str(), GTK_RESPONSE_CANCEL);
    if (b.no) gtk_dialog_add_button(box, plain_label(*b.no).c_str(), GTK_RESPONSE_NO);
    gtk_dialog_add_button(box, plain_label(b.primary).c_str(), GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(box, GTK_RESPONSE_OK);
    g_signal_connect_data(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
                            auto* holder = static_cast<MessageDone*>(data);
                            MessageDone fn = std::move(*holder);
                            *holder = nullptr;
                            gtk_widget_destroy(GTK_WIDGET(d));
                            if (!fn) return;
                            fn(response == GTK_RESPONSE_OK       ? MessageResponse::Primary
                               : response == GTK_RESPONSE_NO     ? MessageResponse::No
                               : response == GTK_RESPONSE_CANCEL ? MessageResponse::Cancel
                                                                 : MessageResponse::Closed);
                          }),
                          keep(std::move(done)), &drop<MessageDone>, GConnectFlags(0));
    gtk_widget_show(dialog);
  }

  void open(_GtkWindow* parent, const OpenRequest& request, PathsDone done) override {
    const GtkFileChooserAction action =
        request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
    const char* title = !request.title.empty() ? request.title.c_str()
                        : request.directory   ? g_dgettext("gtk30", "Select a Folder")
                                              : g_dgettext("gtk30", "Open File");
    GtkFileChooserNative* native = gtk_file_chooser_native_new(title, gtk_parent(parent), action, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
    gtk_file_chooser_set_select_multiple(chooser, request.multiple);
    add_filters(chooser, request.filters);
    // A relative path would be read against the host's working folder: only an absolute one counts.
    if (g_path_is_absolute(request.default_path.c_str())) {
      if (is_dir(request.default_path)) {
        gtk_file_chooser_set_current_folder(chooser, request.default_path.c_str());
      } else if (g_file_test(request.default_path.c_str(), G_FILE_TEST_EXISTS)) {
        gtk_file_chooser_set_filename(chooser, request.default_path.c_str());
      }
    }
    show_chooser(native, std::move(done));
  }

  void save(_GtkWindow* parent, const SaveRequest& request, PathDone done) override {
    const char* title = request.title.empty() ? g_dgettext("gtk30", "Save File") : request.title.c_str();
    GtkFileChooserNative* native =
        gtk_file_chooser_native_new(title, gtk_parent(parent), GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    add_filters(chooser, request.filters);
    const SaveStart start = save_start(request.default_path, default_save_folder(), is_dir);
    gtk_file_chooser_set_current_folder(chooser, start.folder.c_str());
    if (!start.name.empty()) gtk_file_chooser_set_current_name(chooser, start.name.c_str());
    show_chooser(native, [done = std::move(done)](std::optional<std::vector<std::string>> paths) {
      if (!paths || paths->empty()) return done(std::nullopt);
      done(paths->front());
    });
  }

  void print(_GtkWindow* parent, _WebKitWebView* view_raw) override {
    auto* view = reinterpret_cast<WebKitWebView*>(view_raw);
    GtkWidget* dialog = gtk_print_unix_dialog_new(nullptr, gtk_parent(parent));
    GtkPrintUnixDialog* print = GTK_PRINT_UNIX_DIALOG(dialog);
    gtk_print_unix_dialog_set_embed_page_setup(print, TRUE);
    gtk_print_unix_dialog_set_manual_capabilities(
        print, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                                    GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE |
                                    GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_GENERATE_PDF |
                                    GTK_PRINT_CAPABILITY_NUMBER_UP | GTK_PRINT_CAPABILITY_NUMBER_UP_LAYOUT));
    if (print_settings_) gtk_print_unix_dialog_set_settings(print, print_settings_);
    if (page_setup_) gtk_print_unix_dialog_set_page_setup(print, page_setup_);
    g_object_ref(view);  // the page may go while the dialog is open
    struct PrintJob {
      GtkDesktop* self;
      WebKitWebView* view;
    };
    auto* job = new PrintJob{this, view};
    g_signal_connect_data(
        dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
          auto* job = static_cast<PrintJob*>(data);
          if (response == GTK_RESPONSE_OK) {
            GtkPrintUnixDialog* pd = GTK_PRINT_UNIX_DIALOG(d);
            GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(pd);  // new reference
            if (GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(pd)) {
              gtk_print_settings_set_printer(settings, gtk_printer_get_name(printer));
            }
            GtkPageSetup* setup = gtk_print_unix_dialog_get_page_setup(pd);
            job->self->remember(settings, setup);
            WebKitPrintOperation* operation = webkit_print_operation_new(job->view);
            webkit_print_operation_set_print_settings(operation, settings);
            webkit_print_operation_set_page_setup(operation, setup);
            g_signal_connect(operation, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* error, gpointer) {
                               std::cerr << "corvantis: printing failed: " << (error ? error->message : "unknown error")
                                         << '\n';
                             }),
                             nullptr);
            g_signal_connect(operation, "finished",
                             G_CALLBACK(+[](WebKitPrintOperation* op, gpointer) { g_object_unref(op); }), nullptr);
            webkit_print_operation_print(operation);
            g_object_unref(settings);
          }
          gtk_widget_destroy(GTK_WIDGET(d));
        }),
        job,
        +[](gpointer data, GClosure*) {
          auto* job = static_cast<PrintJob*>(data);
          g_object_unref(job->view);
          delete job;
        },
        GConnectFlags(0));
    gtk_widget_show(dialog);
  }

  void launch(_GtkWindow* parent, const std::string&, const std::string& uri,
              const std::optional<std::vector<std::string>>& program, LaunchDone done) override {
    if (!program) return launch_default(gtk_parent(parent), uri, std::move(done));
    std::vector<gchar*> argv;
    for (const std::string& part : *program) argv.push_back(const_cast<gchar*>(part.c_str()));
    argv.push_back(const_cast<gchar*>(uri.c_str()));
    argv.push_back(nullptr);
    GError* error = nullptr;
    // Arguments go straight to the program: no shell ever sees the address.
    if (g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error)) {
      return done(std::nullopt);
    }
    std::string text = std::string("failed to run ") + program->front() + ": " + (error ? error->message : "");
    g_clear_error(&error);
    done(text);
  }

  void reveal(_GtkWindow* parent, const std::string& path, LaunchDone done) override {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (!uri) return done("cannot reveal " + path + ": not a valid path");
    auto* job = new RevealJob{gtk_parent(parent), path, uri, std::move(done)};
    g_free(uri);
    // The file manager's own interface selects the item; without one, open its folder.
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, [](GObject*, GAsyncResult* result, gpointer data) {
      auto* job = static_cast<RevealJob*>(data);
      GDBusConnection* bus = g_bus_get_finish(result, nullptr);
      if (!bus) return open_folder_of(job);
      GVariantBuilder uris;
      g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
      g_variant_builder_add(&uris, "s", job->uri.c_str());
      g_dbus_connection_call(
          bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
          "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
          [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<RevealJob> job(static_cast<RevealJob*>(data));
            GError* error = nullptr;
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
            if (reply) {
              g_variant_unref(reply);
              return job->done(std::nullopt);
            }
            g_clear_error(&error);
            open_folder_of(job.release());
          },
          job);
      g_object_unref(bus);  // the call holds its own reference
    }, job);
  }

 private:
  struct RevealJob {
    GtkWindow* parent;
    std::string path;
    std::string uri;
    LaunchDone done;
  };

  static void open_folder_of(RevealJob* raw) {
    std::unique_ptr<RevealJob> job(raw);
    gchar* folder = g_path_get_dirname(job->path.c_str());
    gchar* folder_uri = g_filename_to_uri(folder, nullptr, nullptr);
    launch_default(job->parent, folder_uri ? folder_uri : "", std::move(job->done));
    g_free(folder);
    g_free(folder_uri);
  }

  void remember(GtkPrintSettings* settings, GtkPageSetup* setup) {
    if (print_settings_) g_object_unref(print_settings_);
    print_settings_ = GTK_PRINT_SETTINGS(g_object_ref(settings));
    if (page_setup_) g_object_unref(page_setup_);
    page_setup_ = setup ? GTK_PAGE_SETUP(g_object_ref(setup)) : nullptr;
  }

  // Shows a native chooser without a nested loop; we hold its reference until it answers.
  static void show_chooser(GtkFileChooserNative* native, PathsDone done) {
    g_signal_connect_data(native, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
                            auto* holder = static_cast<PathsDone*>(data);
                            PathsDone fn = std::move(*holder);
                            *holder = nullptr;
                            std::optional<std::vector<std::string>> picked;
                            if (response == GTK_RESPONSE_ACCEPT) {
                              picked.emplace();
                              GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
                              for (GSList* f = files; f; f = f->next) {
                                picked->emplace_back(static_cast<char*>(f->data));
                              }
                              g_slist_free_full(files, g_free);
                            }
                            g_object_unref(dialog);
                            if (fn) fn(std::move(picked));
                          }),
                          keep(std::move(done)), &drop<PathsDone>, GConnectFlags(0));
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
  }

  GtkPrintSettings* print_settings_ = nullptr;
  GtkPageSetup* page_setup_ = nullptr;
};

// ----- downloads -------------------------------------------------------------------------

constexpr const char* kDestinationKey = "corvantis-destination";
constexpr const char* kReportedKey = "corvantis-reported";
constexpr const char* kNameKey = "corvantis-name";

std::string download_label(WebKitDownload* download) {
  if (auto* name = static_cast<const char*>(g_object_get_data(G_OBJECT(download), kNameKey))) return name;
  WebKitURIResponse* response = webkit_download_get_response(download);
  const char* name = response ? webkit_uri_response_get_suggested_filename(response) : nullptr;
  if (name && *name) return name;
  WebKitURIRequest* request = webkit_download_get_request(download);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  return uri ? uri : "a download";
}

void report_failure(WebKitDownload* download, const std::string& why) {
  if (g_object_get_data(G_OBJECT(download), kReportedKey)) return;
  g_object_set_data(G_OBJECT(download), kReportedKey, GINT_TO_POINTER(1));
  std::cerr << "corvantis: download of " << download_label(download) << " failed: " << why << '\n';
}

std::filesystem::path user_downloads_folder() {
  std::string user_dirs;
  gchar* text = nullptr;
  gchar* file = g_build_filename(g_get_user_config_dir(), "user-dirs.dirs", nullptr);
  if (g_file_get_contents(file, &text, nullptr, nullptr)) user_dirs = text;
  g_free(text);
  g_free(file);
  return downloads_folder(g_get_home_dir(), user_dirs);
}

gboolean on_decide_destination(WebKitDownload* download, const gchar* suggested, gpointer) {
  const std::string name = safe_download_name(suggested ? suggested : "");
  g_object_set_data_full(G_OBJECT(download), kNameKey, g_strdup(name.c_str()), g_free);
  std::string error;
  auto path = reserve_download_file(user_downloads_folder(), name, &error);
  if (!path) {
    report_failure(download, error);
    webkit_download_cancel(download);
    return TRUE;
  }
  g_object_set_data_full(G_OBJECT(download), kDestinationKey, g_strdup(path->c_str()), g_free);
  // The empty file was made for this download alone.
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, path->c_str());
  return TRUE;
}

void on_download_failed(WebKitDownload* download, GError* error, gpointer) {
  report_failure(download, error ? error->message : "unknown error");
  // Nothing half-written stays behind under a name the user would trust.
  if (auto* dest = static_cast<const char*>(g_object_get_data(G_OBJECT(download), kDestinationKey))) {
    g_unlink(dest);
  }
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(on_download_failed), nullptr);
}

}  // namespace

std::unique_ptr<DesktopBackend> make_gtk_desktop_backend() { return std::make_unique<GtkDesktop>(); }

void connect_downloads(_WebKitWebView* view_raw) {
  auto* view = reinterpret_cast<WebKitWebView*>(view_raw);
  WebKitWebContext* context = webkit_web_view_get_context(view);
  if (g_object_get_data(G_OBJECT(context), "corvantis-downloads")) return;
  g_object_set_data(G_OBJECT(context), "corvantis-downloads", GINT_TO_POINTER(1));
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

void connect_print_dialog(_WebKitWebView* view_raw, std::shared_ptr<NativeContext> context) {
  auto* view = reinterpret_cast<WebKitWebView*>(view_raw);
  auto* weak = new std::weak_ptr<NativeContext>(context);
  g_signal_connect_data(view, "print", G_CALLBACK(+[](WebKitWebView* v, WebKitPrintOperation*, gpointer data) -> gboolean {
                          auto context = static_cast<std::weak_ptr<NativeContext>*>(data)->lock();
                          if (!context) return FALSE;
                          // Handled here: the default handler would run the dialog in a nested loop.
                          context->desktop->print(context->parent(), reinterpret_cast<_WebKitWebView*>(v));
                          return TRUE;
                        }),
                        weak, +[](gpointer data, GClosure*) { delete static_cast<std::weak_ptr<NativeContext>*>(data); },
                        GConnectFlags(0));
}

}  // namespace corvantis
