// Test build of the host: the real window and page, plus a channel for test scripts.
//
//   corvantis-test-host [--script FILE]... [--url URL] [--desktop-answers JSON]
//                       [--rendering accelerated|software]
//
// The test-only command `test_echo` answers with what reached the host: args, headers and
// the body bytes. Each --script file is placed in every page of the app at document start (after the
// host's own scripts). --url names a page of the app's origin; the window refuses any other.
// Page scripts get window.__testHost with report(value) and close(). stdout:
//   @@theme dark|light      GTK's theme variant when the first window is on screen
//   @@shown                 the window is on screen
//   @@message <json>        one report(value)
// close(), SIGTERM, SIGINT and SIGHUP close the window as its close button does; the exit
// code is the host's own (0 after the window closed).
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <gtk/gtk.h>
#include <nlohmann/json.hpp>

#include "host.h"
#include "support/scripted_desktop.h"

namespace {

constexpr const char* kTestApi = R"JS((function () {
  var channel = window.webkit.messageHandlers.corvantisTest;
  var post = channel.postMessage.bind(channel);
  Object.defineProperty(window, '__testHost', {
    value: Object.freeze({
      report: function (value) { post(JSON.stringify({ type: 'report', value: value === undefined ? null : value })); },
      close: function () { post(JSON.stringify({ type: 'close' })); },
    }),
  });
})();
)JS";

corvantis::DesktopBackend* g_desktop = nullptr;

}  // namespace

int main(int argc, char** argv) {
  corvantis::HostOptions options;
  std::unique_ptr<corvantis::DesktopBackend> desktop = corvantis::make_gtk_desktop();
  options.extra_scripts.push_back(kTestApi);
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--script" && i + 1 < argc) {
      std::ifstream in(argv[++i], std::ios::binary);
      if (!in) {
        std::cerr << "corvantis-test-host: cannot read " << argv[i] << '\n';
        return 2;
      }
      std::ostringstream text;
      text << in.rdbuf();
      options.extra_scripts.push_back(text.str());
    } else if (arg == "--rendering" && i + 1 < argc) {
      // Measures the rendering mode that does not ship (the benchmark compares both).
      const std::string mode = argv[++i];
      if (mode != "accelerated" && mode != "software") {
        std::cerr << "corvantis-test-host: --rendering takes accelerated or software\n";
        return 2;
      }
      options.rendering = mode == "accelerated" ? corvantis::Rendering::Accelerated : corvantis::Rendering::Software;
    } else if (arg == "--url" && i + 1 < argc) {
      options.start_url = argv[++i];
    } else if (arg == "--desktop-answers" && i + 1 < argc) {
      // Dialogs answered from this JSON list; dialogs, prints and launches reported on stdout
      // as "@@desktop <json>".
      auto answers = nlohmann::json::parse(argv[++i], nullptr, false);
      if (!answers.is_array()) {
        std::cerr << "corvantis-test-host: --desktop-answers needs a JSON list\n";
        return 2;
      }
      desktop = std::make_unique<corvantis::ScriptedDesktop>(answers, nullptr, std::cout, std::move(desktop));
    } else {
      std::cerr << "usage: corvantis-test-host [--script FILE]... [--url URL] [--desktop-answers JSON] "
                   "[--rendering accelerated|software]\n";
      return 2;
    }
  }

  options.extra_host_commands = [](const corvantis::IpcRequest& request, const corvantis::Reply& reply) {
    if (request.command != "test_echo") return false;
    reply.resolve({{"args", request.args},
                   {"headers", request.headers},
                   {"hasBody", request.has_body},
                   {"body", request.body},
                   {"origin", request.origin},
                   {"local", request.local},
                   {"window", request.window_label}});
    return true;
  };
  options.on_test_message = [](const std::string& text) {
    auto message = nlohmann::json::parse(text, nullptr, false);
    if (message.is_object() && message.value("type", "") == "close") {
      if (g_desktop) g_desktop->close_window();
      return;
    }
    const auto value = message.is_object() && message.contains("value") ? message["value"] : message;
    std::cout << "@@message " << value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) << std::endl;
  };
  options.on_window_shown = [] {
    // What GTK was asked for by the time the first window is on screen.
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    std::cout << "@@theme " << (dark ? "dark" : "light") << std::endl;
    std::cout << "@@shown" << std::endl;
  };
  g_desktop = desktop.get();
  const int code = corvantis::run_host(options, *desktop);
  g_desktop = nullptr;
  return code;
}
