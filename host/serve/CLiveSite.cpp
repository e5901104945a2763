/*
 * Runs the publisher on the preview folder and carries what is known from one publish to the next:
 * the site, the pages as published and the failures. A whole publish replaces all of it; a publish
 * of some pages starts from the record of the last one and adds the pages that failed then.
 * Failures become the line that the outcome and the log carry, except CPublishStopped, which goes
 * on to the caller with this object's failures untouched.
 */
#include "host/serve/CLiveSite.h"

#include <cstdio>
#include <set>

#include "host/base/FailureMessage.h"
#include "host/base/HostError.h"
#include "host/publish/CPublishStopped.h"
#include "host/publish/CSitePublisher.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPagesNamed = 3;

// "index.html, about.html" or "12 pages".
std::string PagesText(const std::vector<std::string>& pages) {
  // Three pages are named one by one; four become "4 pages".
  if (pages.size() > kPagesNamed) return std::to_string(pages.size()) + " pages";
  std::string text;
  for (const std::string& page : pages) text += (text.empty() ? "" : ", ") + page;
  return text.empty() ? "no page" : text;
}

// zvhost's line for the failure, without its line break.
std::string FailureLine(const std::string& message) {
  std::string line = ErrorLine(message);
  // Whoever logs the line adds the line break again.
  line.pop_back();
  return line;
}

// Raised again so that CurrentFailureMessage, which works on the exception being handled, words a
// page's failure as it does that of a whole publish.
std::string LineOf(const PublishFailure& failure) {
  try {
    failure.Raise();
  } catch (...) {
    return FailureLine(CurrentFailureMessage());
  }
}

}  // namespace

CLiveSite::CLiveSite(CPluginSet& plugins, fs::path folder, fs::path sharedFiles, std::function<bool()> stopRequested,
                     std::ostream& log)
    : plugins_(plugins),
      folder_(std::move(folder)),
      sharedFiles_(std::move(sharedFiles)),
      stopRequested_(std::move(stopRequested)),
      log_(log) {}

CLiveSite::Outcome CLiveSite::PublishWhole(SiteDescription site, int jobs) {
  const auto start = std::chrono::steady_clock::now();
  PublishOptions options;
  options.sharedFiles = sharedFiles_;
  options.jobs = jobs;
  options.keepPages = true;
  options.stopRequested = stopRequested_;
  try {
    PublishSummary summary = CSitePublisher(plugins_, site, options, log_).Publish(folder_);
    // The next Republish starts from this record. It is set together with site_, so published_ has
    // a value whenever site_ has one.
    published_ = std::move(summary.published);
  } catch (const CPublishStopped&) {
    // Must come before the catch of everything else, or a requested stop would be kept and shown
    // as the site's failure.
    throw;
  } catch (...) {
    return Failed(FailureLine(CurrentFailureMessage()));
  }
  // Moved only now: the publisher reads the site until it is done, and after a failure Site() must
  // still describe what the folder holds.
  site_ = std::move(site);
  siteFailure_.clear();
  pageFailures_.clear();
  Outcome outcome;
  for (const PageDescription& page : site_->pages) outcome.pages.push_back(page.file);
  outcome.everyPage = true;
  Report(outcome.pages, start);
  return outcome;
}

// Only siteFailure_ changes, which makes NeedsWholePublish true until a whole publish succeeds.
CLiveSite::Outcome CLiveSite::FailWhole(const std::string& message) { return Failed(FailureLine(message)); }

CLiveSite::Outcome CLiveSite::PublishPages(SiteDescription site, const std::vector<int>& pages) {
  // The page numbers are dropped here, as every page is published anyway.
  if (NeedsWholePublish()) return PublishWhole(std::move(site), 1);
  // Comes before the publish because the page numbers count in the new site's list.
  site_ = std::move(site);
  return PublishPages(pages);
}

CLiveSite::Outcome CLiveSite::PublishPages(const std::vector<int>& pages) {
  if (!site_) throw CHostError("no site is published yet");
  const auto start = std::chrono::steady_clock::now();
  // The set sorts the numbers and drops duplicates: pages 4 and 2 asked for, with 2 and 7 failed
  // before, publish 2, 4 and 7.
  std::set<int> again(pages.begin(), pages.end());
  for (const auto& [page, failure] : pageFailures_) again.insert(page);
  PublishOptions options;
  options.sharedFiles = sharedFiles_;
  options.stopRequested = stopRequested_;
  PublishSummary summary;
  try {
    summary = CSitePublisher(plugins_, *site_, options, log_)
                  .Republish(folder_, *published_, std::vector<int>(again.begin(), again.end()));
  } catch (const CPublishStopped&) {
    throw;
  } catch (...) {
    // Beyond the pages (a plug-in file gone, a resource missing): published whole next time.
    return Failed(FailureLine(CurrentFailureMessage()));
  }
  published_ = std::move(summary.published);
  // Every page that had failed was in this publish, so each has either succeeded or is in the new
  // list of failures.
  pageFailures_.clear();
  for (const PageFailure& failure : summary.failures) {
    pageFailures_[failure.page] = LineOf(failure.failure);
    // What stays in the set was published: of 2, 4 and 7 with 7 failing, the outcome names 2 and
    // 4.
    again.erase(failure.page);
  }
  Outcome outcome;
  for (const int page : again) outcome.pages.push_back(site_->pages[static_cast<std::size_t>(page)].file);
  outcome.failure = CurrentFailure();
  if (!outcome.pages.empty()) Report(outcome.pages, start);
  if (!outcome.failure.empty()) log_ << outcome.failure << '\n';
  return outcome;
}

CLiveSite::Outcome CLiveSite::Failed(const std::string& line) {
  siteFailure_ = line;
  Outcome outcome;
  outcome.failure = CurrentFailure();
  log_ << outcome.failure << '\n';
  return outcome;
}

std::string CLiveSite::CurrentFailure() const {
  // A failure of the whole site hides those of single pages; among these the lowest page number is
  // shown, as the map is ordered by it.
  if (!siteFailure_.empty()) return siteFailure_;
  return pageFailures_.empty() ? std::string() : pageFailures_.begin()->second;
}

void CLiveSite::Report(const std::vector<std::string>& pages, std::chrono::steady_clock::time_point start) const {
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", seconds.count());
  log_ << "published " << PagesText(pages) << " in " << time << " s\n";
}
