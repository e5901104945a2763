#pragma once
// Publishes a whole site: every page with every object, into a folder that takes the output
// folder's place only when all of it succeeded.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "host/plugins/CPluginSet.h"
#include "host/publish/CObjectPublisher.h"
#include "host/publish/CPublishedFiles.h"
#include "host/publish/CResourceLibrary.h"
#include "host/publish/PageResult.h"
#include "host/publish/PublishedPages.h"
#include "host/publish/resources/CCharacterSet.h"
#include "host/publish/resources/CWebFontCache.h"
#include "host/site/SiteDescription.h"

struct PublishOptions {
  // The files pages carry as they are: the jQuery builds (see SharedFilesFolder).
  std::filesystem::path sharedFiles;
  // Write each object's record back to its record file once the pages are published.
  bool saveRecords = false;
  // Told after each page is built, with the number of pages built so far and of all pages. It
  // may throw to stop the run, which then leaves the output folder as it was.
  std::function<void(std::size_t built, std::size_t pages)> progress;
  // Asked between pages, while waiting for the workers and before the output folder is
  // replaced: true stops the run with CPublishStopped, leaving the output folder as it was.
  std::function<bool()> stopRequested;
  // How many processes publish pages at once. More than one only from a process with a single
  // thread that has loaded no plug-in yet (see CPublishWorkers); the pages, the files and
  // every failure are the same with any number.
  int jobs = 1;
  // Where the web fonts made before are kept (CWebFontCache::OfUser(), the user's); none unless given.
  CWebFontCache fontCache;
  // Keep what each page needs in the summary, for a later Republish.
  bool keepPages = false;
};

struct PublishSummary {
  std::vector<std::filesystem::path> pages;
  std::vector<std::filesystem::path> savedRecords;
  std::size_t warnings = 0;
  // With keepPages, and after Republish: what the output folder holds of each page.
  std::optional<PublishedPages> published;
  // Republish: the pages that failed and kept their earlier file, in page order.
  std::vector<PageFailure> failures;
};

class CSitePublisher {
 public:
  // Each warning (a linked file that cannot be copied) is written to `warnings` as one line, in
  // page order, and publishing goes on.
  CSitePublisher(CPluginSet& plugins, const SiteDescription& site, PublishOptions options, std::ostream& warnings);

  // Throws CHostError, CArchiveException for a malformed record, or CPublishStopped; the
  // output folder is then left as it was.
  PublishSummary Publish(const std::filesystem::path& outputFolder);
  // Publishes the pages again into the output folder, which an earlier run published this same
  // site into (the same pages, objects and settings; records and contents may have changed),
  // and takes every other page as that run left it, as `earlier` describes them. Only the
  // files this run writes go into the folder, each in one step, and its other files stay. A
  // page that fails keeps its file and its part of `earlier`, and is told in the summary's
  // failures; a failure beyond the pages throws and leaves the folder as it was.
  PublishSummary Republish(const std::filesystem::path& outputFolder, const PublishedPages& earlier,
                           const std::vector<int>& pages);

 private:
  struct CRun;

  const CPluginLibrary& PluginFor(const ObjectDescription& object);
  // Writes the page into the folder; what it needs of the resource files and any failure go
  // into the result.
  PageResult PublishPage(int page, const CObjectPublisher& publisher, const std::filesystem::path& folder);
  // The page's markup; its records, linked files and warnings go into result.
  CString PageText(const PageDescription& page, const CObjectPublisher& publisher, CResourceLibrary& resources,
                   PageResult& result);
  // Takes the page's result into the site: its warnings, its linked files and resource files
  // among the published files, its records, or its failure. `pages` is how many the run publishes.
  void TakeResult(const PageResult& result, CResourceFiles& files, CPublishedFiles& published,
                  const std::filesystem::path& target, std::size_t pages, PublishSummary& summary);
  // Every page's file claimed, before any is written.
  void ClaimPages(CPublishedFiles& published) const;
  // Every object's plug-in file is there, before anything is loaded or written.
  void CheckPluginFiles() const;
  // Every record that --save-records writes may be written, before anything is.
  void CheckRecordsWritable() const;
  // Throws CPublishStopped when the run was asked to stop.
  void StopIfRequested() const;
  bool StopRequested() const { return options_.stopRequested && options_.stopRequested(); }

  CPluginSet& plugins_;
  std::ostream& warnings_;
  const SiteDescription& site_;
  PublishOptions options_;
  std::vector<PendingRecord> pendingRecords_;
  // The characters of the pages this process has published or taken from its workers, for
  // the caption fonts cut down to them; a page's result carries those it was the first to show.
  CCharacterSet characters_;
};
