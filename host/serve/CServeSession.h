#pragma once
// A site's live preview: published into a private folder (never the user's output folder),
// served on the loopback interface, and published again as its inputs change, each change
// touching only the pages it goes into: a record the pages whose objects use it, a content
// file its page, anything else (the site file, its structure, the icon, the fonts) every page.
// Every page the browser shows hears of each change and reloads itself when it is published
// again, or shows the failure while the site fails to publish.
//
// Everything here runs on the caller's thread but the serving: the caller waits on the
// watcher's descriptor, calls TakeNotifications when it is readable (and NoteSiteChange when
// the site it holds changed), and PublishChanges once the changes have been quiet a moment
// (CQuietPeriod).

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "host/base/ServePort.h"
#include "host/plugins/CPluginSet.h"
#include "host/serve/CInputWatcher.h"
#include "host/serve/CLiveChannel.h"
#include "host/serve/CLiveServer.h"
#include "host/serve/CLiveSite.h"
#include "host/serve/CPrivateFolder.h"
#include "host/site/SiteInputs.h"

struct ServeOptions {
  // The port to listen on, or the first free one after it; 0 for any free port.
  int port = kServePort;
  // The files that pages carry as they are: the jQuery builds (see SharedFilesFolder).
  std::filesystem::path sharedFiles;
  // How many processes publish the site the first time, before the server's threads start.
  int firstJobs = 1;
  // The site file, watched even while it cannot be read; empty when a window holds the site,
  // and the site file and its structure are not watched.
  std::filesystem::path siteFile;
  HttpLimits limits;
  // Asked while a publish runs: true stops it with CPublishStopped, the folder as it was.
  std::function<bool()> stopRequested;
};

class CServeSession {
 public:
  // Gives the site as it is now: read from its site file, or as a window holds it. Throws
  // when it cannot be read.
  using SiteSource = std::function<SiteDescription()>;

  // Throws CHostError when there is no private folder or no file notifications.
  CServeSession(CPluginSet& plugins, SiteSource source, ServeOptions options, std::ostream& log);
  // Stops serving and removes the private folder.
  ~CServeSession();
  CServeSession(const CServeSession&) = delete;
  CServeSession& operator=(const CServeSession&) = delete;

  // Publishes the whole site (a failure is shown in the pages, and the session goes on) and
  // starts serving; throws CHostError when no port is free, CPublishStopped when asked to stop.
  void Start();

  // "http://127.0.0.1:8470"
  std::string Origin() const { return server_.Origin(); }
  // The address of the site's page of that file ("about.html"); with none, its index page.
  std::string AddressOf(const std::string& pageFile = {}) const;

  int WatchDescriptor() const { return watcher_.Descriptor(); }
  // Reads the watcher's notifications; true when an input changed since the last publish.
  bool TakeNotifications();
  // The site that the source gives changed: in those pages only (an object moved, placed or
  // removed; the others as they were), or anywhere without them. It is taken anew with the
  // next publish.
  void NoteSiteChange(const std::optional<std::vector<int>>& pages);
  // Publishes what changed since the last publish.
  void PublishChanges();

 private:
  CLiveSite::Outcome PublishWhole(int jobs);
  void WatchInputsOf(const SiteDescription& site);
  void Announce(const CLiveSite::Outcome& outcome);

  SiteSource source_;
  ServeOptions options_;
  CPrivateFolder privateFolder_;
  std::filesystem::path publishedFolder_;
  CLiveChannel channel_;
  CLiveSite live_;
  CLiveServer server_;
  CInputWatcher watcher_;
  std::vector<SiteInput> watched_;
  // Changes since the last publish: of the inputs watched, by their index; of the site.
  std::set<std::size_t> changedInputs_;
  bool siteChanged_ = false;
  bool siteChangedWhole_ = false;
  std::set<int> changedPages_;
};
