/*
 * Publishing runs in the calling thread, and its progress report keeps the dialog alive by
 * processing events. Stop is noticed only at such a report, which throws a private exception
 * through the publisher; it is caught here and becomes an empty result, while other failures pass
 * on to the caller.
 */
#include "host/gui/SitePublishing.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QString>
#include <algorithm>
#include <climits>

#include "host/base/InstalledFiles.h"

namespace {

// Thrown by the progress report to end the run; never leaves PublishWithProgress.
struct PublishingStopped {};

}  // namespace

std::optional<PublishSummary> PublishWithProgress(QWidget* parent, CPluginSet& plugins, std::ostream& warnings,
                                                  const SiteDescription& site, const std::filesystem::path& folder) {
  const int pages = static_cast<int>(std::min<std::size_t>(site.pages.size(), INT_MAX));
  const QString label =
      pages == 1 ? QStringLiteral("Publishing 1 page...") : QStringLiteral("Publishing %1 pages...").arg(pages);
  QProgressDialog progress(label, QStringLiteral("Stop"), 0, pages, parent);
  progress.setWindowTitle(QStringLiteral("Publish"));
  progress.setWindowModality(Qt::WindowModal);
  // Zero shows the dialog without Qt's usual delay, even for a short run.
  progress.setMinimumDuration(0);
  // Reaching the last page must not hide the dialog while Publish is still running.
  progress.setAutoClose(false);
  progress.setValue(0);
  QCoreApplication::processEvents();

  PublishOptions options;
  options.sharedFiles = SharedFilesFolder();
  options.fontCache = CWebFontCache::OfUser();
  options.progress = [&progress](std::size_t built, std::size_t) {
    progress.setValue(static_cast<int>(std::min<std::size_t>(built, INT_MAX)));
    // The click on Stop is delivered here, so the cancel test has to come after it.
    QCoreApplication::processEvents();
    if (progress.wasCanceled()) throw PublishingStopped{};
  };
  try {
    CSitePublisher publisher(plugins, site, options, warnings);
    return publisher.Publish(folder);
  } catch (const PublishingStopped&) {
    return std::nullopt;
  }
}
