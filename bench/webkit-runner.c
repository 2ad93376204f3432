/* Opens one URL in a WebKitGTK view with disk-backed website data, and exits when the
 * page sets its title to "done" (0) or "failed..." (1), or after a time limit (2).
 * Used by the storage benchmark to run the same page code in WebKitGTK as in Chromium.
 * Build: cc webkit-runner.c $(pkg-config --cflags --libs webkit2gtk-4.1) */
#include <stdio.h>
#include <string.h>
#include <webkit2/webkit2.h>

static int exit_code = 2;

static void on_title(WebKitWebView *view, GParamSpec *pspec, gpointer user_data) {
  (void)pspec;
  (void)user_data;
  const char *title = webkit_web_view_get_title(view);
  if (title == NULL) return;
  if (strcmp(title, "done") == 0) {
    exit_code = 0;
    gtk_main_quit();
  } else if (strncmp(title, "failed", 6) == 0) {
    fprintf(stderr, "%s\n", title);
    exit_code = 1;
    gtk_main_quit();
  }
}

static gboolean on_timeout(gpointer user_data) {
  (void)user_data;
  fprintf(stderr, "webkit-runner: time limit reached\n");
  gtk_main_quit();
  return G_SOURCE_REMOVE;
}

int main(int argc, char **argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: %s URL DATA_DIR SECONDS\n", argv[0]);
    return 2;
  }
  gtk_init(&argc, &argv);
  char *cache = g_build_filename(argv[2], "cache", NULL);
  WebKitWebsiteDataManager *data = webkit_website_data_manager_new(
      "base-data-directory", argv[2], "base-cache-directory", cache, NULL);
  WebKitWebContext *context = webkit_web_context_new_with_website_data_manager(data);
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  /* Drawn in software, as the desktop host draws its view. */
  WebKitSettings *settings = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  GtkWidget *view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings, NULL));
  g_object_unref(settings);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "notify::title", G_CALLBACK(on_title), NULL);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  g_timeout_add_seconds((guint)g_ascii_strtoull(argv[3], NULL, 10), on_timeout, NULL);
  gtk_widget_show_all(window);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), argv[1]);
  gtk_main();
  gtk_widget_destroy(window);
  g_object_unref(context);
  g_object_unref(data);
  g_free(cache);
  return exit_code;
}
