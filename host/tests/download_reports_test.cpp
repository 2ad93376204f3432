/*
 * Covers the reports a page gets about a download: first the small state machine that yields one
 * start and at most one end, then the script text that carries a report into the page. An end
 * report takes its file name and folder from the landing path given beforehand, so that call comes
 * before finishing.
 */
#include "download_reports.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

constexpr const char* kUri = "blob:corvantis://localhost/5d6e";

TEST(DownloadProgress, StartsThenEndsOnceWithTheFirstEnd) {
  struct Case {
    const char* name;
    bool fail_first;
    std::optional<DownloadReport> end;
  };
  const Case cases[] = {
      // WebKit signals "finished" after "failed": the failure stands.
      {"failed then finished", true,
       DownloadReport{kUri, DownloadState::Failed, {}, "cannot create /x: Not a directory"}},
      {"finished", false, DownloadReport{kUri, DownloadState::Finished, "backup (1).json", {}, "/home/ana/Exportes"}},
  };
  for (const auto& c : cases) {
    // The landing path is split for the report: /home/ana/Exportes/backup (1).json gives the name
    // backup (1).json and the folder /home/ana/Exportes. A failure leaves both empty even though
    // the landing place was already known.
    DownloadProgress progress(kUri);
    EXPECT_EQ(progress.started(), (DownloadReport{kUri, DownloadState::Started, {}, {}})) << c.name;
    progress.landing("/home/ana/Exportes/backup (1).json", false);
    auto first = c.fail_first ? progress.failed("cannot create /x: Not a directory") : progress.finished();
    EXPECT_EQ(first, c.end) << c.name;
    // Once an end has been reported, both kinds of end yield nothing, whichever came first.
    // Without this the page could hear of a success after a failure.
    EXPECT_EQ(progress.finished(), std::nullopt) << c.name;
    EXPECT_EQ(progress.failed("again"), std::nullopt) << c.name;
  }
}

TEST(DownloadReportScript, CallsTheReceiverOnlyWhenThePageHasOne) {
  // The fields depend on the state: a start carries just state and uri, a finish adds fallback,
  // fileName and folder, and a failure adds reason. Keys come out in alphabetical order, so the
  // expected text must list them that way.
  const std::pair<DownloadReport, std::string> cases[] = {
      {{kUri, DownloadState::Started, {}, {}}, R"({"state":"started","uri":"blob:corvantis://localhost/5d6e"})"},
      {{kUri, DownloadState::Finished, "Corvantis_Backup_2025-01-31.json", {}, "/home/ana/Exportes"},
       R"({"fallback":false,"fileName":"Corvantis_Backup_2025-01-31.json","folder":"/home/ana/Exportes",)"
       R"("state":"finished","uri":"blob:corvantis://localhost/5d6e"})"},
      // In Downloads because the chosen folder could not take it: the page tells the user.
      {{kUri, DownloadState::Finished, "a.csv", {}, "/home/ana/Downloads", true},
       R"({"fallback":true,"fileName":"a.csv","folder":"/home/ana/Downloads",)"
       R"("state":"finished","uri":"blob:corvantis://localhost/5d6e"})"},
      // Quotes, line breaks and non-ASCII text stay inside the JSON string.
      {{kUri, DownloadState::Failed, {}, "no \"room\"\n\xc3\xb1"},
       R"({"reason":"no \"room\"\n\u00f1","state":"failed","uri":"blob:corvantis://localhost/5d6e"})"},
  };
  for (const auto& [report, json] : cases) {
    // The && guard makes the script do nothing on a page that has not defined the receiver, where
    // a bare call would throw.
    EXPECT_EQ(download_report_script(report),
              "window.__corvantisDownloadReport&&window.__corvantisDownloadReport(" + json + ")");
  }
}

}  // namespace
}  // namespace corvantis
