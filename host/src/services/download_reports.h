// What became of each download the page started, told back to the page. WebKit drops an
// anchor download whose navigation is still undecided when the next one starts in the same
// frame, so the page hands its downloads over one at a time and waits for these reports.
// GTK-free.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

enum class DownloadState { Started, Finished, Failed };

// Keyed by the address the download was started from (the page's object URL).
struct DownloadReport {
  std::string uri;
  DownloadState state = DownloadState::Started;
  std::string file_name;    // Finished: the name it landed under
  std::string reason;       // Failed: why
  std::string folder = {};  // Finished: the folder it landed in
  bool fallback = false;    // Finished: in Downloads because the chosen folder could not take it
  bool operator==(const DownloadReport&) const = default;
};

// The reports of one download: started first, then exactly one end, finished or failed.
class DownloadProgress {
 public:
  explicit DownloadProgress(std::string uri) : uri_(std::move(uri)) {}
  DownloadReport started() const;
  // The file the download is being written to; `fallback` when the chosen folder gave way.
  void landing(const std::filesystem::path& file, bool fallback);
  // The first end counts: WebKit signals "finished" after "failed" as well.
  std::optional<DownloadReport> failed(std::string reason);
  std::optional<DownloadReport> finished();

 private:
  std::string uri_;
  std::string file_name_;
  std::string folder_;
  bool fallback_ = false;
  bool ended_ = false;
};

// The script that hands `report` to the page's receiver; nothing happens in a page without one.
std::string download_report_script(const DownloadReport& report);

// Placed in the app's pages: `window.__corvantisDownloads.listen(fn)` gets every report as
// { uri, state: "started" | "finished" | "failed", fileName?, folder?, fallback?, reason? }
// and returns a function that stops listening.
inline constexpr std::string_view kDownloadPageScript = R"JS((function () {
  'use strict';
  if (Object.prototype.hasOwnProperty.call(window, '__corvantisDownloads')) return;
  var listeners = [];
  function listen(fn) {
    if (typeof fn !== 'function') return function () {};
    listeners.push(fn);
    return function () {
      var i = listeners.indexOf(fn);
      if (i >= 0) listeners.splice(i, 1);
    };
  }
  function report(value) {
    listeners.slice().forEach(function (fn) {
      try { fn(value); } catch (e) { console.error(e); }
    });
  }
  Object.defineProperty(window, '__corvantisDownloads', { value: Object.freeze({ listen: listen }) });
  Object.defineProperty(window, '__corvantisDownloadReport', { value: report });
})();
)JS";

}  // namespace corvantis
