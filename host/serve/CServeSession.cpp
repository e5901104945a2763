/*
 * Keeps one site published in a private folder while a server hands it out. Start and
 * PublishChanges take the site from source_, renew the watch list and pass the site to live_,
 * whose outcome goes to the pages through channel_. Between publishes, TakeNotifications and
 * NoteSiteChange only collect what changed, and PublishChanges turns that into a whole publish or
 * a list of pages.
 */
#include "host/serve/CServeSession.h"

#include "host/base/FailureMessage.h"
#include "host/publish/IndexPage.h"

namespace fs = std::filesystem;

// Members are built in the order the header declares them, and later ones use earlier ones:
// publishedFolder_ needs privateFolder_, live_ reads options_ after it was moved in, and server_
// takes channel_. Reordering the declarations would break this.
CServeSession::CServeSession(CPluginSet& plugins, SiteSource source, ServeOptions options, std::ostream& log)
    : source_(std::move(source)),
      options_(std::move(options)),
      privateFolder_("zvhost-serve-"),
      publishedFolder_(privateFolder_.Path() / "site"),
      live_(plugins, publishedFolder_, options_.sharedFiles, options_.stopRequested, log),
      server_(publishedFolder_, channel_, options_.limits) {}

CServeSession::~CServeSession() { server_.Stop(); }

void CServeSession::Start() {
  // The site file is watched even when it cannot be read, so that mending it is seen.
  if (!options_.siteFile.empty()) {
    // Marked as an input of every page, so a change of it leads to a whole publish. This one-entry
    // list stays in force while source_ throws, since PublishWhole then returns before
    // WatchInputsOf.
    watched_ = {{SiteInputKind::kSiteFile, fs::absolute(options_.siteFile).lexically_normal(), true, {}}};
    watcher_.Watch(watched_);
  }
  // Before the server's threads start: the first publish may use several processes.
  Announce(PublishWhole(options_.firstJobs));
  server_.Start(options_.port);
}

std::string CServeSession::AddressOf(const std::string& pageFile) const {
  std::string file = pageFile;
  if (file.empty() && live_.Site() != nullptr) {
    std::vector<fs::path> pages;
    for (const PageDescription& page : live_.Site()->pages) pages.emplace_back(page.file);
    if (const std::optional<fs::path> index = IndexPageOf(pages)) file = index->string();
  }
  return Origin() + "/" + (file == "index.html" ? std::string() : file);
}

bool CServeSession::TakeNotifications() {
  const std::set<std::size_t> changed = watcher_.ReadChanges();
  // The numbers are positions in watched_, and they add up over several calls until PublishChanges
  // clears them.
  changedInputs_.insert(changed.begin(), changed.end());
  return !changedInputs_.empty();
}

void CServeSession::NoteSiteChange(const std::optional<std::vector<int>>& pages) {
  siteChanged_ = true;
  // An empty list still has the site taken anew, while no list at all asks for every page. Once
  // set, siteChangedWholeᅟ_ outlasts later calls that do name pages.
  if (pages) {
    changedPages_.insert(pages->begin(), pages->end());
  } else {
    siteChangedWhole_ = true;
  }
}

void CServeSession::PublishChanges() {
  bool whole = live_.NeedsWholePublish() || siteChangedWhole_;
  std::set<int> pages = std::move(changedPages_);
  // Positions are looked up before anything below replaces watched_. If input 2 goes into pages 0
  // and 3 and NoteSiteChange named page 1, the set becomes 0, 1, 3, each page once and in order.
  for (const std::size_t index : changedInputs_) {
    const SiteInput& input = watched_[index];
    whole = whole || input.everyPage;
    pages.insert(input.pages.begin(), input.pages.end());
  }
  const bool takeSite = siteChanged_;
  changedInputs_.clear();
  changedPages_.clear();
  siteChanged_ = siteChangedWhole_ = false;
  if (whole) return Announce(PublishWhole(1));
  const std::vector<int> again(pages.begin(), pages.end());
  // Only inputs changed, so live_ goes on with the site it has and source_ is not asked.
  if (!takeSite) return Announce(live_.PublishPages(again));
  SiteDescription site;
  try {
    site = source_();
  } catch (...) {
    return Announce(live_.FailWhole(CurrentFailureMessage()));
  }
  // A record the site names now (an object's first) is watched from now on.
  WatchInputsOf(site);
  Announce(live_.PublishPages(std::move(site), again));
}

CLiveSite::Outcome CServeSession::PublishWhole(int jobs) {
  SiteDescription site;
  try {
    site = source_();
  } catch (...) {
    return live_.FailWhole(CurrentFailureMessage());
  }
  // Must come before the move below, which gives the site away.
  WatchInputsOf(site);
  return live_.PublishWhole(std::move(site), jobs);
}

void CServeSession::WatchInputsOf(const SiteDescription& site) {
  watched_.clear();
  for (SiteInput& input : SiteInputsOf(site)) {
    const bool windowHoldsIt = input.kind == SiteInputKind::kSiteFile || input.kind == SiteInputKind::kSiteStructure;
    // The list is filtered before it is handed to the watcher, so the positions reported later
    // match watched_.
    if (options_.siteFile.empty() && windowHoldsIt) continue;
    watched_.push_back(std::move(input));
  }
  watcher_.Watch(watched_);
}

void CServeSession::Announce(const CLiveSite::Outcome& outcome) {
  channel_.Announce(outcome.pages, outcome.everyPage, outcome.failure);
}
