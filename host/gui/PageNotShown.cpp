/*
 * Both messages join a shared reason to the place where the site can be found.
 */
#include "host/gui/PageNotShown.h"

#include "host/gui/PathText.h"

namespace {

// Every result but kNotStarted gets the second wording, so a message should be asked for only
// after opening failed.
QString ReasonOf(DesktopOpenResult result) {
  if (result == DesktopOpenResult::kNotStarted) {
    return QStringLiteral("the desktop could not be asked to open it (no xdg-open could be started).");
  }
  return QStringLiteral("no program on this computer opened it.");
}

}  // namespace

QString PageNotShown(const std::filesystem::path& folder, const std::filesystem::path& page, DesktopOpenResult result) {
  // One arg call fills all places in a single pass, so a folder whose name contains "%2" is shown
  // unchanged.
  return QStringLiteral(
             "The site is published into\n%1\n\nbut no browser shows it: %2\n\n"
             "Its first page is the file\n%3\n\nOpen it in a web browser.")
      .arg(PathText(folder), ReasonOf(result), PathText(page));
}

QString PreviewNotShown(const std::string& address, DesktopOpenResult result) {
  return QStringLiteral(
             "The site is served at\n%1\n\nbut no browser shows it: %2\n\n"
             "Open that address in a web browser: the page follows the changes you make.")
      .arg(QString::fromStdString(address), ReasonOf(result));
}
