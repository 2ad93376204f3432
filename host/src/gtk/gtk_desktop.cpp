// The real desktop: the window `main` (gtk_window.cpp), GTK 3 message boxes and file
// choosers shown without a nested loop, the GTK print dialog and launching through GIO.
#include <glib-unix.h>

#include <cctype>
#include <csignal>
#include <cstring>
#include <iostream>

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <webkit2/webkit2.h>

#include "desktop_backend.h"
#include "gtk_signals.h"
#include "gtk_window.h"

namespace corvantis {
namespace {

// GTK reads "_" in button labels as a mnemonic marker; the page's labels are plain text.
std::string plain_label(const std::string& label) {
  std::string out;
  for (char c : label) {
    out.push_back(c);
    // Doubling makes GTK draw one underscore: "save_all" becomes "save__all" and is shown as
    // "save_all".
    if (c == '_') out.push_back('_');
  }
  return out;
}

// "*.[pP][dD][fF]": GTK 3 filter patterns are case-sensitive.
std::string extension_pattern(const std::string& ext) {
  // A bare "*" also matches names without a dot, which "*.*" would leave out.
  if (ext == "*" || ext.empty()) return "*";
  std::string pattern = "*.";
  // The unsigned type matters: std::isalpha and std::tolower are undefined for negative values,
  // which a plain char holding a UTF-8 byte can have. For "mp3" the loop builds "*.[mM][pP]3".
  for (unsigned char c : ext) {
    if (std::isalpha(c)) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(c));
      pattern += static_cast<char>(std::toupper(c));
      pattern += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
      // Characters with a meaning in patterns are escaped to match themselves: "c?" becomes
      // "*.[cC]\?".
      pattern += '\\';
      pattern += static_cast<char>(c);
    } else {
      pattern += static_cast<char>(c);
    }
  }
  return pattern;
}

// A filter becomes one entry in the chooser's list and accepts a file that matches at least one of
// its extensions. An empty list adds no entry, and the chooser then shows files of every kind.
void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const FileFilter& f : filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.name.c_str());
    for (const std::string& ext : f.extensions) gtk_file_filter_add_pattern(filter, extension_pattern(ext).c_str());
    gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  }
}

// Follows symbolic links, so a link to a folder counts as one; a missing path gives false. It also
// serves as the folder test handed to save_start.
bool is_dir(const std::string& path) { return g_file_test(path.c_str(), G_FILE_TEST_IS_DIR); }

std::string default_save_folder() {
  // GLib returns null when no documents folder is configured, and a configured one may have been
  // deleted since, so both are checked before falling back to the home folder.
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  if (documents && is_dir(documents)) return documents;
  return g_get_home_dir();
}

// Returns before the launch has finished; the result reaches `done` from the main loop. Both the
// direct launch and the folder fallback of reveal end here.
void launch_default(GtkWindow* parent, const std::string& uri, DesktopBackend::LaunchDone done) {
  GdkDisplay* display = parent ? gtk_widget_get_display(GTK_WIDGET(parent)) : gdk_display_get_default();
  GAppLaunchContext* context = display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)) : nullptr;
  // The C callback receives a single pointer, so the C++ callback moves to the heap. The
  // unique_ptr inside the callback takes it back and frees it after the answer.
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
          // Freed after the call, because the text passed to `done` was copied out of the error's
          // message.
          g_clear_error(&error);
        }
      },
      holder);
  // The pending launch keeps its own reference to the context, so ours can go now.
  if (context) g_object_unref(context);
}

// A dialog answers from inside GTK's own work: the event that answered it (a click, a key)
// is still being delivered, and a file chooser may have callbacks of its own queued. Torn
// down there, it is handed that work already gone (GTK criticals), so the answer goes out at
// once and the dialog only after everything GTK had queued, at low priority.
void destroy_when_idle(GtkWidget* dialog) {
  // The user sees the dialog vanish at once, although it still exists until the idle work runs.
  gtk_widget_hide(dialog);
  // The added reference keeps the widget's memory valid if the parent window destroys the dialog
  // first; destroying it a second time then does nothing. GLib drops that reference when the idle
  // source is removed.
  g_idle_add_full(
      G_PRIORITY_LOW,
      +[](gpointer widget) -> gboolean {
        gtk_widget_destroy(GTK_WIDGET(widget));
        return G_SOURCE_REMOVE;
      },
      g_object_ref(dialog), g_object_unref);
}

// The same for a native chooser: `owned` is the caller's reference, dropped when idle.
void release_when_idle(GtkNativeDialog* owned) {
  // The idle function itself does nothing: it is the removal of its source that calls
  // g_object_unref on the chooser.
  g_idle_add_full(
      G_PRIORITY_LOW, +[](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, owned, g_object_unref);
}

// Owns the window for the length of run_window and the memory of the last print for its own
// lifetime. Dialogs are modal to the window while there is one, and their answers come through
// signals, so showing one does not block the caller.
class GtkDesktop final : public DesktopBackend {
 public:
  // Members are destroyed in reverse order of declaration, so without this line the print memory
  // would go before the window.
  ~GtkDesktop() override { window_.reset(); }

  bool start(std::string* error) override {
    // Unlike gtk_init, this variant reports a missing display instead of ending the process.
    if (!gtk_init_check(nullptr, nullptr)) {
      *error = "cannot open the display";
      return false;
    }
    // GTK's own popups (select lists, file choosers, message boxes) follow the app's dark look.
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
    return true;
  }

  void post_to_main(std::function<void()> task) override { post_to_main_loop(std::move(task)); }

  int run_window(const WindowSetup& setup, WindowEvents events) override {
    // The system ending the app (logout, shutdown, kill) closes the window as its close
    // button does, so the page stores what it holds first.
    std::vector<guint> sources;
    // GLib runs these callbacks from the main loop, not inside the signal handler, so they may
    // call GTK. They hold a bare `this`, which is why the sources are removed before run_window
    // returns.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
      sources.push_back(g_unix_signal_add(
          signal,
          +[](gpointer data) -> gboolean {
            static_cast<GtkDesktop*>(data)->close_window();
            // Staying installed keeps a second signal from killing the process while the page is
            // still storing its data.
            return G_SOURCE_CONTINUE;
          },
          this));
    }
    window_ = GtkHostWindow::open(setup, std::move(events));
    // Opening can end with the window already gone; entering the loop then would leave it running
    // without a window.
    if (!window_->gone()) gtk_main();
    for (guint source : sources) g_source_remove(source);
    // The code must be read before the window is released on the next line. From then on, calls
    // that need a window find none and do nothing or go without a parent.
    const int code = window_->exit_code();
    window_.reset();
    return code;
  }

  void run_in_page(const std::string& script) override {
    if (window_) window_->run_script(script);
  }

  void close_window() override {
    if (window_) window_->close();
  }

  void message(const MessageRequest& request, MessageDone done) override {
    // A kind other than warning or error is shown as information.
    const GtkMessageType type = request.kind == MessageKind::Warning ? GTK_MESSAGE_WARNING
                                : request.kind == MessageKind::Error ? GTK_MESSAGE_ERROR
                                                                     : GTK_MESSAGE_INFO;
    // With a title, the title is the main text and the message stands below it; without one, the
    // message moves up to be the main text.
    const bool titled = !request.title.empty();
    GtkWidget* dialog =
        gtk_message_dialog_new(parent(), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
                               GTK_BUTTONS_NONE, "%s", titled ? request.title.c_str() : request.message.c_str());
    // The texts are passed as arguments to "%s", so a percent sign such as in "50% done" is shown
    // as it is and not read as a format.
    if (titled) gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", request.message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
    GtkDialog* box = GTK_DIALOG(dialog);
    const MessageButtons& b = request.buttons;
    // Buttons appear in the order they are added: cancel, no, then the primary one, which is
    // always present and which Enter presses.
    if (b.cancel) gtk_dialog_add_button(box, plain_label(*b.cancel).c_str(), GTK_RESPONSE_CANCEL);
    if (b.no) gtk_dialog_add_button(box, plain_label(*b.no).c_str(), GTK_RESPONSE_NO);
    gtk_dialog_add_button(box, plain_label(b.primary).c_str(), GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(box, GTK_RESPONSE_OK);
    connect_owned<void, GtkDialog*, gint>(
        dialog, "response", [done = std::move(done)](GtkDialog* d, gint response) mutable {
          // The callback is moved out and the stored one set to null, because a moved-from
          // std::function has no guaranteed state. A second response then finds it empty and gives
          // no second answer.
          MessageDone fn = std::move(done);
          done = nullptr;
          destroy_when_idle(GTK_WIDGET(d));  // the answer goes out now, the dialog later
          if (!fn) return;
          // Closing the box by Escape or the window's close button yields GTK's delete-event
          // response, which matches none of the three buttons and so becomes Closed.
          fn(response == GTK_RESPONSE_OK       ? MessageResponse::Primary
             : response == GTK_RESPONSE_NO     ? MessageResponse::No
             : response == GTK_RESPONSE_CANCEL ? MessageResponse::Cancel
                                               : MessageResponse::Closed);
        });
    gtk_widget_show(dialog);
  }

  void open(const OpenRequest& request, PathsDone done) override {
    const GtkFileChooserAction action =
        request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
    // Without a title from the page, GTK's own text is looked up in its translation domain, so it
    // appears in the user's language where GTK has a translation.
    const char* title = !request.title.empty() ? request.title.c_str()
                        : request.directory    ? g_dgettext("gtk30", "Select a Folder")
                                               : g_dgettext("gtk30", "Open File");
    GtkFileChooserNative* native = gtk_file_chooser_native_new(title, parent(), action, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
    gtk_file_chooser_set_select_multiple(chooser, request.multiple);
    add_filters(chooser, request.filters);
    // A relative path would be read against the host's working folder: only an absolute one counts.
    if (g_path_is_absolute(request.default_path.c_str())) {
      // A folder is opened, while an existing file is preselected within its folder. An absolute
      // path that does not exist is ignored, and GTK picks the starting place.
      if (is_dir(request.default_path)) {
        gtk_file_chooser_set_current_folder(chooser, request.default_path.c_str());
      } else if (g_file_test(request.default_path.c_str(), G_FILE_TEST_EXISTS)) {
        gtk_file_chooser_set_filename(chooser, request.default_path.c_str());
      }
    }
    show_chooser(native, std::move(done));
  }

  void save(const SaveRequest& request, PathDone done) override {
    const char* title = request.title.empty() ? g_dgettext("gtk30", "Save File") : request.title.c_str();
    GtkFileChooserNative* native =
        gtk_file_chooser_native_new(title, parent(), GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    add_filters(chooser, request.filters);
    // The starting folder comes from the request if it names one, otherwise from the documents
    // folder or the home folder.
    const std::string fallback = request.start_folder.empty() ? default_save_folder() : request.start_folder;
    const SaveStart start = save_start(request.default_path, fallback, is_dir);
    gtk_file_chooser_set_current_folder(chooser, start.folder.c_str());
    // This sets a proposed name that need not exist on disk, which a save dialog needs.
    if (!start.name.empty()) gtk_file_chooser_set_current_name(chooser, start.name.c_str());
    // Adapts the list answer shared with open: the first path is the result, and both a cancel and
    // an empty list are reported as nullopt.
    show_chooser(native, [done = std::move(done)](std::optional<std::vector<std::string>> paths) {
      if (!paths || paths->empty()) return done(std::nullopt);
      done(paths->front());
    });
  }

  void print() override {
    WebKitWebView* view = window_ ? window_->view() : nullptr;
    if (!view) return;
    GtkWidget* dialog = gtk_print_unix_dialog_new(nullptr, parent());
    GtkPrintUnixDialog* print = GTK_PRINT_UNIX_DIALOG(dialog);
    gtk_print_unix_dialog_set_embed_page_setup(print, TRUE);
    // Tells the dialog which options the application side can carry out, so their controls are
    // offered even when the chosen printer lacks them.
    gtk_print_unix_dialog_set_manual_capabilities(
        print, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                                    GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE |
                                    GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_GENERATE_PDF |
                                    GTK_PRINT_CAPABILITY_NUMBER_UP | GTK_PRINT_CAPABILITY_NUMBER_UP_LAYOUT));
    if (printing_->settings) gtk_print_unix_dialog_set_settings(print, printing_->settings);
    if (printing_->page_setup) gtk_print_unix_dialog_set_page_setup(print, printing_->page_setup);
    // The page may go while the dialog is open: the closure keeps its own reference.
    struct ViewRef {
      WebKitWebView* view;
      explicit ViewRef(WebKitWebView* v) : view(WEBKIT_WEB_VIEW(g_object_ref(v))) {}
      // Copying the closure copies this object, so each copy takes a reference to balance the one
      // its destructor drops. Without it, two copies would release the view twice.
      ViewRef(const ViewRef& other) : view(WEBKIT_WEB_VIEW(g_object_ref(other.view))) {}
      ~ViewRef() { g_object_unref(view); }
    };
    connect_owned<void, GtkDialog*, gint>(
        dialog, "response", [memory = printing_, job = ViewRef(view)](GtkDialog* d, gint response) {
          // Other responses print nothing and leave the remembered settings as they were; the
          // dialog is removed in both cases.
          if (response == GTK_RESPONSE_OK) {
            GtkPrintUnixDialog* pd = GTK_PRINT_UNIX_DIALOG(d);
            GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(pd);  // new reference
            // The chosen printer is written into the settings by name, because the print operation
            // receives the settings and not the dialog's selection.
            if (GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(pd)) {
              gtk_print_settings_set_printer(settings, gtk_printer_get_name(printer));
            }
            // The dialog still owns this page setup, so it is not released here, unlike the
            // settings.
            GtkPageSetup* setup = gtk_print_unix_dialog_get_page_setup(pd);
            memory->remember(settings, setup);
            WebKitPrintOperation* operation = webkit_print_operation_new(job.view);
            webkit_print_operation_set_print_settings(operation, settings);
            webkit_print_operation_set_page_setup(operation, setup);
            connect_owned<void, WebKitPrintOperation*, GError*>(
                operation, "failed", [](WebKitPrintOperation*, GError* error) {
                  std::cerr << "corvantis: printing failed: " << (error ? error->message : "unknown error") << '\n';
                });
            // Printing continues after this handler returns, so the operation's reference is held
            // until it reports the end. WebKit emits "finished" after "failed" too, so a failed
            // job is released here as well.
            connect_owned<void, WebKitPrintOperation*>(operation, "finished",
                                                       [](WebKitPrintOperation* op) { g_object_unref(op); });
            webkit_print_operation_print(operation);
            // The operation and the print memory hold references of their own by now.
            g_object_unref(settings);
          }
          destroy_when_idle(GTK_WIDGET(d));
        });
    gtk_widget_show(dialog);
  }

  void launch(const std::string&, const std::string& uri, const std::optional<std::vector<std::string>>& program,
              LaunchDone done) override {
    if (!program) return launch_default(parent(), uri, std::move(done));
    std::vector<gchar*> argv;
    // The pointers borrow from `program` and `uri`, which outlive the spawn call. The program
    // {"viewer", "--new"} gives the arguments viewer, --new, the URI and a closing null. The list
    // needs at least one part, since the first names the executable.
    for (const std::string& part : *program) argv.push_back(const_cast<gchar*>(part.c_str()));
    argv.push_back(const_cast<gchar*>(uri.c_str()));
    argv.push_back(nullptr);
    GError* error = nullptr;
    // Arguments go straight to the program: no shell ever sees the address.
    if (g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error)) {
      // Success means that the program was started; its exit status is not watched.
      return done(std::nullopt);
    }
    std::string text = std::string("failed to run ") + program->front() + ": " + (error ? error->message : "");
    g_clear_error(&error);
    done(text);
  }

  void reveal(const std::string& path, LaunchDone done) override {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    // The conversion needs an absolute path and yields null otherwise, so a relative path ends
    // here with an error.
    if (!uri) return done("cannot reveal " + path + ": not a valid path");
    // The job travels through the asynchronous steps as a raw pointer. Whichever step ends the
    // chain wraps it in a unique_ptr, so it is freed once, after its callback.
    auto* job = new RevealJob{parent(), path, uri, std::move(done)};
    g_free(uri);
    // The file manager's own interface selects the item; without one, open its folder.
    g_bus_get(
        G_BUS_TYPE_SESSION, nullptr,
        [](GObject*, GAsyncResult* result, gpointer data) {
          auto* job = static_cast<RevealJob*>(data);
          GDBusConnection* bus = g_bus_get_finish(result, nullptr);
          // Without a session bus there is no file manager to ask; the job passes to the fallback,
          // which frees it.
          if (!bus) return open_folder_of(job);
          GVariantBuilder uris;
          g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
          g_variant_builder_add(&uris, "s", job->uri.c_str());
          // The call waits up to 5000 milliseconds. An error reply, a missing service or a timeout
          // leads to the folder fallback instead of being reported.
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
                // release() hands ownership over; with get() both this unique_ptr and the one in
                // open_folder_of would free the job.
                open_folder_of(job.release());
              },
              job);
          g_object_unref(bus);  // the call holds its own reference
        },
        job);
  }

 private:
  GtkWindow* parent() const { return window_ ? window_->window() : nullptr; }

  // The strings are copies, because the references given to reveal may be gone when the bus
  // answers.
  struct RevealJob {
    GtkWindow* parent;
    std::string path;
    std::string uri;
    LaunchDone done;
  };

  static void open_folder_of(RevealJob* raw) {
    std::unique_ptr<RevealJob> job(raw);
    // For "/home/user/report.pdf" this gives "/home/user", so the folder opens without the file
    // being selected.
    gchar* folder = g_path_get_dirname(job->path.c_str());
    gchar* folder_uri = g_filename_to_uri(folder, nullptr, nullptr);
    launch_default(job->parent, folder_uri ? folder_uri : "", std::move(job->done));
    g_free(folder);
    g_free(folder_uri);
  }

  // Shows a native chooser without a nested loop; we hold its reference until it has answered.
  static void show_chooser(GtkFileChooserNative* native, PathsDone done) {
    connect_owned<void, GtkNativeDialog*, gint>(
        native, "response", [done = std::move(done)](GtkNativeDialog* dialog, gint response) mutable {
          // The same guard as in the message box: the callback leaves the closure before use, so a
          // repeated response cannot answer twice.
          PathsDone fn = std::move(done);
          done = nullptr;
          // Stays nullopt on a cancel, which keeps that case apart from an accepted choice with an
          // empty list.
          std::optional<std::vector<std::string>> picked;
          if (response == GTK_RESPONSE_ACCEPT) {
            picked.emplace();
            GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
            for (GSList* f = files; f; f = f->next) picked->emplace_back(static_cast<char*>(f->data));
            // Both the list nodes and the strings belong to the caller; the paths have been copied
            // by now.
            g_slist_free_full(files, g_free);
          }
          // The names must be read before this, since it gives up the reference that keeps the
          // chooser alive.
          release_when_idle(dialog);
          if (fn) fn(std::move(picked));
        });
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
  }

  // Set while run_window is at work and empty otherwise; the methods that use it check for that.
  std::shared_ptr<GtkHostWindow> window_;
  // The last print's choices, offered by the next print dialog. Shared with the dialogs'
  // closures, so none of them points back at the desktop.
  struct PrintMemory {
    // Both stay null until the first confirmed print, and the next print dialog then keeps GTK's
    // defaults.
    GtkPrintSettings* settings = nullptr;
    GtkPageSetup* page_setup = nullptr;
    // Takes its own references and drops the old ones, so the caller keeps its duty to release
    // `s`. A null page setup clears the remembered one.
    void remember(GtkPrintSettings* s, GtkPageSetup* p) {
      if (settings) g_object_unref(settings);
      settings = GTK_PRINT_SETTINGS(g_object_ref(s));
      if (page_setup) g_object_unref(page_setup);
      page_setup = p ? GTK_PAGE_SETUP(g_object_ref(p)) : nullptr;
    }
    // Runs when the desktop and the last print dialog's closure have both let go, so a dialog that
    // outlives the desktop can still store its choices.
    ~PrintMemory() {
      if (settings) g_object_unref(settings);
      if (page_setup) g_object_unref(page_setup);
    }
  };
  std::shared_ptr<PrintMemory> printing_ = std::make_shared<PrintMemory>();
};

}  // namespace

std::unique_ptr<DesktopBackend> make_gtk_desktop() { return std::make_unique<GtkDesktop>(); }

}  // namespace corvantis
