// Everything the host asks of the desktop: the window `main` with its web view, the app's
// scheme, the page bridge, downloads, printing, dialogs and opening with the default
// handler. The shipped host uses GTK and WebKit (src/gtk); the start-up order and the
// services see only this interface.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/dialog_requests.h"
#include "services/download_folder.h"

namespace corvantis {

struct AssetTable;

// How the view draws: on the GPU (compositing, GL) or in software.
enum class Rendering { Accelerated, Software };

// What the window is made from.
struct WindowSetup {
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool centered = true;
  bool resizable = true;
  // The page's own background, drawn from the first frame so nothing light flashes.
  std::string background = "#000000";
  Rendering rendering = Rendering::Software;
  std::string start_url;
  // The app's origins: only their pages get `scripts`, and the window never leaves them.
  std::vector<std::string> origins;
  // Placed in every page of the origins at document start, in this order.
  std::vector<std::string> scripts;
  // Answers the app's scheme.
  const AssetTable* assets = nullptr;
  std::string asset_origin;
  // Bytes an answer left for the page under a key (PageBytes::kPath + key); any thread.
  std::function<std::optional<std::vector<std::uint8_t>>(std::string_view key)> take_bytes;
  // Reserves the file for a download the page started under a suggested name; nullopt with
  // the error set when none can be made. On the window's thread.
  std::function<std::optional<DownloadPlace>(std::string_view suggested, std::string* error)> place_download;
  // Browser storage and cache of the page; must persist.
  std::filesystem::path profile;
  bool developer_extras = false;
  // Name of a second page-to-host message handler for a test build; empty for none.
  std::string test_handler;
};

// One message the page posted to the host's handler.
struct PageMessage {
  std::string text;
  std::optional<std::string> body;  // Base64 body of a raw command
  std::string page_url;             // the sending page's address
};

// What the window tells the host. All called on the window's thread.
struct WindowEvents {
  std::function<void(PageMessage)> on_message;
  std::function<void(const std::string&)> on_test_message;
  // The user clicked a link that leads off the app's pages.
  std::function<void(const std::string& url)> on_outside_link;
  // The page called window.print().
  std::function<void()> on_print;
  // The window is on screen.
  std::function<void()> on_shown;
};

class DesktopBackend {
 public:
  using MessageDone = std::function<void(MessageResponse)>;
  using PathsDone = std::function<void(std::optional<std::vector<std::string>>)>;  // nullopt: cancelled
  using PathDone = std::function<void(std::optional<std::string>)>;                // nullopt: cancelled
  using LaunchDone = std::function<void(std::optional<std::string> error)>;        // nullopt: launched

  virtual ~DesktopBackend() = default;

  // ----- the window; all on the window's thread unless said otherwise
  // Connects to the display and asks for the dark variant of the desktop's theme (the app is
  // always dark), before any window exists; false with `error` set when there is no display.
  virtual bool start(std::string* error) = 0;
  // Runs `task` on the window's thread, later. Callable from any thread.
  virtual void post_to_main(std::function<void()> task) = 0;
  // Makes the window, runs its loop until it is gone and returns the exit code: 0 after a
  // close, 101 when the page's process died. SIGTERM, SIGINT and SIGHUP close the window as
  // its close button does.
  virtual int run_window(const WindowSetup& setup, WindowEvents events) = 0;
  // Runs a script in the page; nothing when the page is gone.
  virtual void run_in_page(const std::string& script) = 0;
  // Closes the window the way its close button does: the page stores what it still holds
  // (for a bounded time), then the window goes.
  virtual void close_window() = 0;

  // ----- dialogs and opening; each `done` is called exactly once, later, on the window's thread
  virtual void message(const MessageRequest& request, MessageDone done) = 0;
  virtual void open(const OpenRequest& request, PathsDone done) = 0;
  virtual void save(const SaveRequest& request, PathDone done) = 0;
  // Shows the print dialog for the page.
  virtual void print() = 0;
  // Opens a URI with the desktop's default handler, or with `program` when given (argv,
  // never a shell). `source` names the asking service ("opener", "shell").
  virtual void launch(const std::string& source, const std::string& uri,
                      const std::optional<std::vector<std::string>>& program, LaunchDone done) = 0;
  // Shows a file in the file manager.
  virtual void reveal(const std::string& path, LaunchDone done) = 0;
};

// The real desktop: a GTK 3 window with a WebKitGTK view, GTK dialogs, GIO launching.
std::unique_ptr<DesktopBackend> make_gtk_desktop();

}  // namespace corvantis
