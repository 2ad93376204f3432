/*
 * Tracks one download from start to its single end and turns each report into a script call for
 * the page. landing() has to come before finished(), which otherwise reports an empty name and
 * folder.
 */
#include "download_reports.h"

#include "ipc.h"

namespace corvantis {

DownloadReport DownloadProgress::started() const { return {uri_, DownloadState::Started, {}, {}}; }

void DownloadProgress::landing(const std::filesystem::path& file, bool fallback) {
  file_name_ = file.filename().string();
  folder_ = file.parent_path().string();
  fallback_ = fallback;
}

std::optional<DownloadReport> DownloadProgress::failed(std::string reason) {
  // `ended_` is shared with finished(), so whichever end comes first silences the other.
  if (ended_) return std::nullopt;
  ended_ = true;
  return DownloadReport{uri_, DownloadState::Failed, {}, std::move(reason)};
}

std::optional<DownloadReport> DownloadProgress::finished() {
  if (ended_) return std::nullopt;
  ended_ = true;
  return DownloadReport{uri_, DownloadState::Finished, file_name_, {}, folder_, fallback_};
}

std::string download_report_script(const DownloadReport& report) {
  Json value = {{"uri", report.uri}};
  switch (report.state) {
    case DownloadState::Started:
      value["state"] = "started";
      break;
    case DownloadState::Finished:
      value["state"] = "finished";
      value["fileName"] = report.file_name;
      value["folder"] = report.folder;
      value["fallback"] = report.fallback;
      break;
    case DownloadState::Failed:
      value["state"] = "failed";
      value["reason"] = report.reason;
      break;
  }
  // File names may hold bytes that are not valid UTF-8; `replace` substitutes them where dump
  // would otherwise throw. ASCII-only output keeps line separators such as U+2028 escaped inside
  // the script.
  return "window.__corvantisDownloadReport&&window.__corvantisDownloadReport(" +
         value.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace) + ")";
}

}  // namespace corvantis
