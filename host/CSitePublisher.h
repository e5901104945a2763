#pragma once
// Publishes a whole site: every page with every object, into a folder that takes the output
// folder's place only when all of it succeeded.

#include <filesystem>
#include <functional>
#include <vector>

#include "host/CCommandContext.h"
#include "host/CObjectPublisher.h"
#include "host/CResourceLibrary.h"
#include "host/CSiteDescription.h"

struct PublishOptions {
  // Where the project's npm packages are installed (the jQuery builds).
  std::filesystem::path nodeModules;
  // Write each object's record back to its record file once the pages are published.
  bool saveRecords = false;
  // Told after each page is built, with the number of pages built so far and of all pages. It
  // may throw to stop the run, which then leaves the output folder as it was.
  std::function<void(std::size_t built, std::size_t pages)> progress;
};

struct PublishSummary {
  std::vector<std::filesystem::path> pages;
  std::vector<std::filesystem::path> savedRecords;
};

class CSitePublisher {
 public:
  CSitePublisher(CCommandContext& context, const SiteDescription& site, PublishOptions options);

  // Throws CHostError, or CArchiveException for a malformed record; the output folder is
  // then left as it was.
  PublishSummary Publish(const std::filesystem::path& outputFolder);

 private:
  struct PendingRecord {
    std::vector<std::uint8_t> bytes;
    std::filesystem::path file;
  };

  const CPluginLibrary& PluginFor(const ObjectDescription& object);
  CString PublishPage(const PageDescription& page, const CObjectPublisher& publisher, CResourceLibrary& resources);

  CCommandContext& context_;
  const SiteDescription& site_;
  PublishOptions options_;
  std::vector<PendingRecord> pendingRecords_;
};
