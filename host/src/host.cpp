// The start-up order: services, dispatcher, the application context on its own thread,
// then the window and its loop. Nothing here touches GTK; the desktop does.
#include "host.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

#include <glib.h>

#include "app_config.h"
#include "bridge_script.h"
#include "ipc_channel.h"
#include "page_bytes.h"
#include "services/download_files.h"
#include "services/download_folder.h"
#include "services/download_reports.h"
#include "services/native_services.h"
#include "worker_pool.h"

namespace corvantis {
namespace {

constexpr std::size_t kStartupStackBytes = 8u << 20;
constexpr const char* kTestHandlerName = "corvantisTest";
constexpr const char* kRunFailure = "error while running the application";
// How the view draws, chosen by measuring both on the target machine (bench/host.bench.mjs):
// software drawing needs about two thirds of the memory and scrolls a long table faster,
// while the main screen comes as quickly.
constexpr Rendering kRendering = Rendering::Software;
// Once the window is gone, file commands still running get this long to finish.
constexpr std::chrono::milliseconds kWorkerGrace{2000};

AppPaths current_app_paths() {
  return app_paths_from_base(g_get_user_config_dir(), g_get_user_data_dir(), g_get_user_cache_dir());
}

// Runs build_app_context on its own thread with an 8 MiB stack and waits for it.
struct ContextJob {
  const AssetTable* assets;
  const AppPaths* paths;
  std::optional<AppContext> context;
  std::string error;
};

void* build_context_on_thread(void* arg) {
  auto* job = static_cast<ContextJob*>(arg);
  pthread_setname_np(pthread_self(), "gen-app-context");
  try {
    job->context.emplace(build_app_context(*job->assets, *job->paths));
  } catch (const std::exception& e) {
    job->error = e.what();
  }
  return nullptr;
}

// False when the thread could not be made.
bool build_context(ContextJob& job) {
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) != 0) return false;
  const bool started = pthread_attr_setstacksize(&attr, kStartupStackBytes) == 0 &&
                       pthread_create(&thread, &attr, &build_context_on_thread, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return false;
  pthread_join(thread, nullptr);
  return true;
}

// A web, mail or phone link the user clicked, handed to the opener as the page would.
void open_outside(const ServiceRegistry& services, const std::string& url) {
  Reply reply("plugin:opener|open_url", [url](bool ok, const Json& value) {
    if (ok) return;
    std::cerr << "corvantis: " << url
              << " was not opened: " << (value.is_string() ? value.get<std::string>() : value.dump()) << '\n';
  });
  Service* opener = services.find("opener");
  if (!opener) return reply.reject("no opener");
  IpcRequest request;
  request.command = "plugin:opener|open_url";
  request.args = Json{{"url", url}};
  request.window_label = std::string(kMainWindowLabel);
  opener->handle("open_url", std::move(request), std::move(reply));
}

}  // namespace

int run_host(const HostOptions& options, DesktopBackend& desktop) {
  AppPaths paths = current_app_paths();
  HostRuntime runtime;
  runtime.post_to_main = [&desktop](std::function<void()> task) { desktop.post_to_main(std::move(task)); };
  runtime.paths = &paths;
  // Downloads go to the folder the page names, else to the desktop's Downloads folder.
  DownloadFolders downloads(downloads_folder(g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD), g_get_home_dir()));
  runtime.downloads = &downloads;

  // Registration of the services, in their order, then the host's own dispatcher.
  std::optional<NativeServices> services;
  try {
    services.emplace(runtime, desktop);
  } catch (const std::exception& e) {
    std::cerr << "corvantis: " << kRunFailure << ": " << e.what() << '\n';
    return kExitFailure;
  }
  PageBytes page_bytes;
  // Declared after the services so that it drains and joins before they go.
  WorkerPool workers(std::max(2u, std::min(8u, std::thread::hardware_concurrency())));
  runtime.workers = &workers;
  HostCommandHandler host_commands = [&options, &downloads](const IpcRequest& request, const Reply& reply) {
    return dispatch_host_command(request, reply) || downloads.handle(request, reply) ||
           (options.extra_host_commands && options.extra_host_commands(request, reply));
  };

  // The application context is built on a thread of its own with an 8 MiB stack.
  ContextJob job{&embedded_assets(), &paths, std::nullopt, {}};
  if (!build_context(job)) {
    std::cerr << "corvantis: unable to create thread with 8MiB stack\n";
    return kExitFailure;
  }
  if (!job.context) {
    std::cerr << "corvantis: creating the generated application context failed: " << job.error << '\n';
    return kExitFailure;
  }
  const AppContext& context = *job.context;
  const AppConfig& config = context.config;

  try {
    const std::string key = make_invoke_key();
    IpcRouter router(*services, *context.grant, host_commands);
    IpcChannel channel(key, config.local_origins(), router, std::cerr);

    std::string error;
    if (!desktop.start(&error)) {
      std::cerr << "corvantis: " << kRunFailure << ": " << error << '\n';
      return kExitFailure;
    }

    WindowSetup setup;
    const WindowConfig& wc = config.window;
    setup.title = wc.title;
    setup.width = wc.width;
    setup.height = wc.height;
    setup.min_width = wc.min_width;
    setup.min_height = wc.min_height;
    setup.centered = wc.centered;
    setup.resizable = wc.resizable;
    setup.background = std::string(kPageBackground);
    setup.rendering = options.rendering.value_or(kRendering);
    setup.start_url = options.start_url.empty() ? config.start_url() : options.start_url;
    setup.origins = config.local_origins();
    setup.scripts.push_back(bridge_script(key, channel.limits().max_body_bytes, kMaxMessageChars));
    setup.scripts.emplace_back(kDownloadPageScript);
    for (const auto& service : services->services()) {
      if (!service->page_script().empty()) setup.scripts.emplace_back(service->page_script());
    }
    for (const auto& script : options.extra_scripts) setup.scripts.push_back(script);
    setup.assets = context.assets;
    setup.asset_origin = std::string(kAppOrigin);
    setup.place_download = [&downloads](std::string_view suggested, std::string* error) {
      return downloads.reserve(suggested, error);
    };
    setup.profile = context.paths.webview_profile();
    setup.developer_extras = config.use_dev_server;
    if (options.on_test_message) setup.test_handler = kTestHandlerName;

    WindowEvents events;
    const std::string label = wc.label;
    setup.take_bytes = [&page_bytes](std::string_view key) { return page_bytes.take(key); };
    events.on_message = [&channel, &desktop, &page_bytes, label](PageMessage message) {
      std::optional<std::string_view> body;
      if (message.body) body = *message.body;
      channel.receive(
          message.text, body, message.page_url, label, [&desktop, &page_bytes](std::uint32_t id, Json value) {
            // Bytes wait to be fetched; anything else goes in the script itself.
            std::string script = value.is_binary()
                                     ? deliver_bytes_script(id, page_bytes.put(std::move(value.get_binary())))
                                     : deliver_script(id, value);
            // Answers may come from any thread; the page is reached from the window's.
            desktop.post_to_main([&desktop, script = std::move(script)] { desktop.run_in_page(script); });
          });
    };
    events.on_test_message = options.on_test_message;
    events.on_outside_link = [&services](const std::string& url) { open_outside(*services, url); };
    events.on_print = [&desktop] { desktop.print(); };
    events.on_shown = options.on_window_shown;
    const int code = desktop.run_window(setup, std::move(events));
    // The window's close ends the process, even while a file command waits on a slow disk.
    if (!workers.stop(kWorkerGrace)) {
      std::cerr << "corvantis: ending with file commands still running\n";
      std::cout.flush();
      std::cerr.flush();
      std::_Exit(code);
    }
    return code;
  } catch (const std::exception& e) {
    std::cerr << "corvantis: " << kRunFailure << ": " << e.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace corvantis
