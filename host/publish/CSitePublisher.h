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
  // How many processes publish pages at once; a process with more than one thread publishes
  // on one (see CPublishWorkers). The pages, the files and every failure are the same with any
  // number.
  int jobs = 1;
  // Where the web fonts made before are kept (CWebFontCache::OfUser(), the user's); none unless given.
  CWebFontCache fontCache;
  // Keep what each page needs in the summary, for a later Republish.
  bool keepPages = false;
  // Every broken local reference of a page and every linked file that cannot be copied is an
  // error, and nothing is published, rather than a warning.
  bool strict = false;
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
  // Each warning is written to `warnings` as one line and publishing goes on: an asset that
  // is no file, then in page order each linked file that cannot be copied, then in page order
  // each reference of a page to a file that the run does not publish. With `strict` the last
  // two are written as errors and the run fails.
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
  // into the result, and of its references those that name no file `published` holds yet.
  PageResult PublishPage(int page, const CObjectPublisher& publisher, const CPublishedFiles& published,
                         const std::filesystem::path& folder);
  // The page's markup; its records, linked files, warnings and references go into result.
  CString PageText(int page, const CObjectPublisher& publisher, CResourceLibrary& resources, PageResult& result);
  // Takes the page's result into the site: its warnings, its linked files and resource files
  // among the published files, its records, or its failure. `pages` is how many the run publishes.
  void TakeResult(const PageResult& result, CResourceFiles& files, CPublishedFiles& published,
                  const std::filesystem::path& target, std::size_t pages, PublishSummary& summary);
  // Every page's file claimed, before any is written.
  void ClaimPages(CPublishedFiles& published) const;
  // The pages claimed and the asset folders copied, before any page is written.
  void StartRun(CRun& run);
  // Copies the asset folders into the output; throws CHostError when the output lies inside one.
  void PublishAssets(const std::filesystem::path& target, const std::filesystem::path& folder,
                     CPublishedFiles& published);
  // Writes the warning's line and counts it.
  void Warn(const std::string& warning);
  // A broken reference or a linked file that cannot be copied: a warning, or with `strict`
  // kept for CheckReferences.
  void Report(const std::string& problem);
  // Reports each reference of the run's pages that names no published file; with `strict`,
  // writes every problem kept and throws CHostError when there is one.
  void CheckReferences(const CPublishedFiles& published);
  // Every object's plug-in file is there, before anything is loaded or written.
  void CheckPluginFiles() const;
  // Every record that --save-records writes may be written, before anything is.
  void CheckRecordsWritable() const;
  // Loads every plug-in of the site and hands one object of each the site's settings, before
  // the workers are started from this process: what a plug-in reads once for the whole site
  // (Orbalis: the icon maps of its font library) is so read once, and every worker has it.
  void PrepareForWorkers();
  // Throws CPublishStopped when the run was asked to stop.
  void StopIfRequested() const;
  bool StopRequested() const { return options_.stopRequested && options_.stopRequested(); }

  CPluginSet& plugins_;
  std::ostream& warnings_;
  const SiteDescription& site_;
  PublishOptions options_;
  std::vector<PendingRecord> pendingRecords_;
  std::vector<LocalReference> references_;
  std::vector<std::string> problems_;
  std::size_t warningCount_ = 0;
  // The characters of the pages this process has published or taken from its workers, for
  // the caption fonts cut down to them; a page's result carries those it was the first to show.
  CCharacterSet characters_;
};
