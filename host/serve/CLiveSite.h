#pragma once
// A site published for its live preview into a folder of its own: whole at first and whenever
// its site file changes, then only the pages that a change touches. When a publish fails, the
// pages of the last good one stay in the folder, and the failure is what the site shows until
// a publish succeeds; the pages that failed are published again with the next change. Each
// publish is one line in the log, as zvhost reports it. It publishes on the caller's thread,
// which drives every object of the plug-ins.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/plugins/CPluginSet.h"
#include "host/publish/PublishedPages.h"
#include "host/site/SiteDescription.h"

class CLiveSite {
 public:
  // What a publish changed, for the pages to hear.
  struct Outcome {
    // The files of the pages published again.
    std::vector<std::string> pages;
    bool everyPage = false;
    // zvhost's line for the failure the site shows now; empty when it shows none.
    std::string failure;
  };

  // stopRequested is asked while a publish runs: true stops it, and the publish throws
  // CPublishStopped with the folder as it was.
  CLiveSite(CPluginSet& plugins, std::filesystem::path folder, std::filesystem::path sharedFiles,
            std::function<bool()> stopRequested, std::ostream& log);

  // Whether the next publish must be whole: nothing is published yet, or the last whole
  // publish failed.
  bool NeedsWholePublish() const { return !site_ || !siteFailure_.empty(); }

  // Publishes every page of the site on `jobs` processes (more than one only from a process
  // with a single thread, see CSitePublisher).
  Outcome PublishWhole(SiteDescription site, int jobs);
  // The site could not be read (the message says why): the folder stays as it is.
  Outcome FailWhole(const std::string& message);
  // Publishes again the pages of the site as it stands, with those that failed before.
  Outcome PublishPages(const std::vector<int>& pages);
  // The same, after the site changed only in those pages (an object moved in the editor).
  Outcome PublishPages(SiteDescription site, const std::vector<int>& pages);

  // The site the folder holds; null before the first publish succeeded.
  const SiteDescription* Site() const { return site_ ? &*site_ : nullptr; }

 private:
  // A whole publish failed, as zvhost's line says.
  Outcome Failed(const std::string& line);
  std::string CurrentFailure() const;
  void Report(const std::vector<std::string>& pages, std::chrono::steady_clock::time_point start) const;

  CPluginSet& plugins_;
  std::filesystem::path folder_;
  std::filesystem::path sharedFiles_;
  std::function<bool()> stopRequested_;
  std::ostream& log_;
  std::optional<SiteDescription> site_;
  std::optional<PublishedPages> published_;
  // zvhost's line for the failure of the last whole publish.
  std::string siteFailure_;
  // The pages that failed the last time they were published, with zvhost's line for each.
  std::map<int, std::string> pageFailures_;
};
