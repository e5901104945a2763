// zv_manual --pictures DIR [--published-pictures DIR] MANUAL.md MANUAL.pdf: a plug-in's manual
// as a PDF file, from its Markdown source, read by Qt's own Markdown reader and written by its
// PDF writer on A4 pages. The gallery's pictures of the dialogs come from the first folder, the
// pictures of the menu on a published page from the second; a picture that is not there is an
// error, so that no manual is built without its pictures. A build that takes no pictures of
// published pages names no such folder: the paragraphs that show them are then left out.

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTextFrame>
#include <QTextTable>
#include <cstdio>
#include <optional>
#include <string_view>

#include "tools/manual/CManualDocument.h"
#include "tools/manual/ManualPictures.h"
#include "tools/manual/ManualPrinter.h"
#include "tools/manual/PictureNames.h"

namespace {

constexpr char kUsage[] = "usage: zv_manual --pictures DIR [--published-pictures DIR] MANUAL.md MANUAL.pdf\n";
constexpr char kBodyFamily[] = "DejaVu Sans";
constexpr int kBodyPoints = 10;
// The widest picture, in the document's pixels: the text width of an A4 page at 96 dpi.
constexpr double kWidestPicture = 600;
constexpr double kCellPadding = 3;
constexpr double kTableRule = 1;
constexpr QRgb kTableRuleColour = 0xA0A0A0;

struct Arguments {
  QString pictures;
  std::optional<QString> publishedPictures;
  QString markdown;
  QString pdf;
};

bool Fail(const QString& message) {
  std::fprintf(stderr, "zv_manual: %s\n", qPrintable(message));
  return false;
}

bool ParseArguments(QStringList list, Arguments& arguments) {
  list.removeFirst();
  while (list.size() > 2 && list.front().startsWith(QLatin1String("--"))) {
    const QString option = list.takeFirst();
    if (option == QLatin1String("--pictures")) {
      arguments.pictures = list.takeFirst();
    } else if (option == QLatin1String("--published-pictures")) {
      arguments.publishedPictures = list.takeFirst();
    } else {
      return false;
    }
  }
  if (list.size() != 2 || arguments.pictures.isEmpty()) return false;
  arguments.markdown = list[0];
  arguments.pdf = list[1];
  return true;
}

bool ReadText(const QString& path, QByteArray& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read %1").arg(path));
  text = file.readAll();
  return true;
}

// Tables get room inside their cells and thin grey rules, which the Markdown reader leaves out,
// and their first row is their header.
void StyleTables(QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    QTextTableFormat format = table->format();
    format.setCellPadding(kCellPadding);
    format.setCellSpacing(0);
    format.setBorder(kTableRule);
    format.setBorderBrush(QColor(kTableRuleColour));
    format.setBorderCollapse(true);
    format.setHeaderRowCount(1);
    table->setFormat(format);
  }
}

bool WriteManual(const Arguments& arguments) {
  QByteArray markdown;
  if (!ReadText(arguments.markdown, markdown)) return false;
  CManualDocument document;
  QFont font(QString::fromLatin1(kBodyFamily), kBodyPoints);
  // Without shaping there are no ligatures, so that the PDF's text reads and searches as written.
  font.setStyleStrategy(QFont::PreferNoShaping);
  document.setDefaultFont(font);
  const std::string_view text(markdown.constData(), static_cast<std::size_t>(markdown.size()));
  QString error;
  if (!AddPictures(document, text, kGalleryScheme, arguments.pictures, arguments.markdown, error)) return Fail(error);
  if (arguments.publishedPictures &&
      !AddPictures(document, text, kPublishedScheme, *arguments.publishedPictures, arguments.markdown, error)) {
    return Fail(error);
  }
  document.setMarkdown(QString::fromUtf8(markdown), QTextDocument::MarkdownDialectGitHub);
  if (!arguments.publishedPictures && LeaveOutParagraphsShowing(document, kPublishedScheme)) {
    std::fprintf(stderr,
                 "zv_manual: %s: the pictures of the menu on a published page are left out: this build takes none\n",
                 qPrintable(arguments.markdown));
  }
  FitPictures(document, kWidestPicture);
  StyleTables(document);
  return PrintManual(document, arguments.pdf, error) || Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  Arguments arguments;
  if (!ParseArguments(QGuiApplication::arguments(), arguments)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return WriteManual(arguments) ? 0 : 1;
}
