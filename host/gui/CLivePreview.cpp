/*
 * Keeps the served site in step with the editor. Changes made in the window and changes to watched
 * files take the same path: the session notes them, the quiet period is marked and the timer
 * starts again. When it fires, one publish covers what was noted until then.
 */
#include "host/gui/CLivePreview.h"

#include <QSocketNotifier>
#include <QTimer>

#include "host/base/InstalledFiles.h"
#include "host/site/CSiteEditor.h"

namespace {

// The site file is the window's, and not watched: the window writes it.
ServeOptions PreviewOptions() {
  ServeOptions options;
  options.sharedFiles = SharedFilesFolder();
  return options;
}

}  // namespace

// The session fetches the site through a reference to the editor, so the editor must outlive this
// object.
CLivePreview::CLivePreview(CPluginSet& plugins, const CSiteEditor& editor, std::ostream& log, QObject* parent)
    : QObject(parent),
      session_(
          plugins, [&editor] { return editor.Site(); }, PreviewOptions(), log) {
  session_.Start();
  notifier_ = new QSocketNotifier(session_.WatchDescriptor(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CLivePreview::TakeNotifications);
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &CLivePreview::PublishNow);
}

CLivePreview::~CLivePreview() = default;

void CLivePreview::SiteChanged(std::optional<std::size_t> page) {
  if (page) {
    session_.NoteSiteChange(std::vector<int>{static_cast<int>(*page)});
  } else {
    session_.NoteSiteChange(std::nullopt);
  }
  quiet_.NoteChange();
  WaitForQuiet();
}

void CLivePreview::SiteSaved() {
  // An empty list names no page, unlike the nullopt in SiteChanged, which stands for every page.
  session_.NoteSiteChange(std::vector<int>{});
  quiet_.NoteChange();
  WaitForQuiet();
}

void CLivePreview::TakeNotifications() {
  if (!session_.TakeNotifications()) return;
  quiet_.NoteChange();
  WaitForQuiet();
}

// Starting a running timer restarts it, so a burst of changes ends in one publish.
void CLivePreview::WaitForQuiet() { timer_->start(quiet_.MillisecondsLeft()); }

void CLivePreview::PublishNow() {
  timer_->stop();
  // A direct call may find nothing waiting.
  if (!quiet_.Pending()) return;
  quiet_.Clear();
  session_.PublishChanges();
}
