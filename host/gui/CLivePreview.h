#pragma once
// The editor window's Preview: the site as the window holds it, served live on this computer
// while the window has it open (see CServeSession). It is published again as the window
// changes it (a move, a new or removed object: its page; a page added, removed or renamed:
// every page) and as its files change on disk (a record written by a property sheet's OK,
// a content file edited elsewhere), once the changes have been quiet a moment; each page open
// in the browser follows by itself. It runs in the window's event loop, on its thread, the one
// that drives every object of the plug-ins.

#include <QObject>
#include <optional>
#include <ostream>
#include <string>

#include "host/serve/CQuietPeriod.h"
#include "host/serve/CServeSession.h"

class CSiteEditor;
class QSocketNotifier;
class QTimer;

class CLivePreview : public QObject {
  Q_OBJECT

 public:
  // Publishes the site the editor holds and serves it; throws CHostError when it cannot be
  // served. Each publish is a line in `log`.
  CLivePreview(CPluginSet& plugins, const CSiteEditor& editor, std::ostream& log, QObject* parent = nullptr);
  ~CLivePreview() override;

  // The address of the page of that file.
  std::string AddressOf(const std::string& pageFile) const { return session_.AddressOf(pageFile); }
  // The window changed the site: the page's objects, or (without one) anything.
  void SiteChanged(std::optional<std::size_t> page);
  // The window saved the site: its objects name their records, and no page shows otherwise.
  void SiteSaved();
  // Publishes at once what waits to be published.
  void PublishNow();

 private:
  void TakeNotifications();
  void WaitForQuiet();

  CServeSession session_;
  CQuietPeriod quiet_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* timer_ = nullptr;
};
