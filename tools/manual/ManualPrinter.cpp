#include "tools/manual/ManualPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "tools/manual/CManualDocument.h"
#include "tools/manual/CTableOfContents.h"
#include "tools/manual/ManualPagination.h"
#include "tools/manual/ManualUnits.h"
#include "tools/manual/PdfNavigation.h"

namespace {

// The document is laid out in pixels of a 96 dpi screen, so that pictures keep their size.
constexpr int kLayoutDpi = 96;
constexpr double kPointsPerPixel = 72.0 / kLayoutDpi;
constexpr double kMarginMillimetres = 20;
constexpr double kFooterHeight = 24;
// An outline entry or a link shows its heading a little below the top of the viewer's window.
constexpr double kDestinationRoom = 6;
// Page numbers in the contents change the layout only within their lines; a few rounds settle.
constexpr int kLayoutRounds = 4;
constexpr char kLanguage[] = "en";
// How far inside a span a line must reach to be drawn with it.
constexpr double kEdge = 0.5;
// Higher than any manual: the layout's own pages never cut it.
constexpr double kLongPage = 1e7;

// Where the writer puts the document's pixels on the PDF's pages, in points from a page's
// bottom left corner (as Qt's PDF engine maps them).
class CPageGeometry {
 public:
  explicit CPageGeometry(const QPdfWriter& writer)
      : paint_(writer.pageLayout().paintRectPixels(kLayoutDpi)),
        paperHeight_(writer.pageLayout().fullRectPoints().height()) {}

  QSizeF TextArea() const { return QSizeF(paint_.width(), paint_.height() - kFooterHeight); }
  double X(double x) const { return (paint_.left() + x) * kPointsPerPixel; }
  double Y(double y) const { return paperHeight_ - (paint_.top() + y) * kPointsPerPixel; }
  CPdfDestination Destination(const CPagePosition& position) const {
    return CPdfDestination{position.page, std::min(paperHeight_, Y(position.y) + kDestinationRoom)};
  }

 private:
  QRect paint_;
  double paperHeight_;
};

std::vector<int> PagesOfHeadings(const CManualDocument& document, const std::vector<CManualHeading>& headings,
                                 const std::vector<CManualPage>& pages) {
  std::vector<int> numbers;
  for (const CManualHeading& heading : headings) {
    const double top = document.documentLayout()->blockBoundingRect(heading.block).top();
    numbers.push_back(PositionOf(pages, top).page + 1);
  }
  return numbers;
}

// Lays the document out until the contents name the pages the headings fall on.
std::vector<CManualPage> LayOut(CManualDocument& document, CTableOfContents& contents, double pageHeight) {
  std::vector<int> numbers;
  for (int round = 0; round < kLayoutRounds; ++round) {
    const std::vector<CManualPage> pages = Paginate(ManualUnitsOf(document), pageHeight);
    const std::vector<int> now = PagesOfHeadings(document, contents.ListedHeadings(), pages);
    if (now == numbers) return pages;
    numbers = now;
    contents.SetPageNumbers(numbers);
  }
  return Paginate(ManualUnitsOf(document), pageHeight);
}

void PaintPages(CManualDocument& document, const std::vector<CManualPage>& pages, QPdfWriter& writer,
                const QSizeF& area) {
  QPainter painter(&writer);
  // Otherwise the PDF engine may store the screenshots as JPEG, which blurs their text.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.setFont(document.defaultFont());
  for (std::size_t number = 0; number < pages.size(); ++number) {
    if (number > 0) writer.newPage();
    double y = 0;
    for (const CDocumentSpan& span : pages[number].spans) {
      painter.save();
      painter.translate(0, y - span.top);
      painter.setClipRect(QRectF(0, span.top, area.width(), span.Height()));
      // The layout draws every line that touches its clip, and a PDF keeps the text of a line
      // drawn outside the clip, where readers and searches find it: the lines that only touch
      // the span, at its edges, belong to the page before or after.
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(0, span.top + kEdge, area.width(), span.Height() - 2 * kEdge);
      document.documentLayout()->draw(&painter, context);
      painter.restore();
      y += span.Height();
    }
    painter.drawText(QRectF(0, area.height(), area.width(), kFooterHeight), Qt::AlignRight | Qt::AlignBottom,
                     QString::number(number + 1));
  }
}

CPdfNavigation Navigation(const CManualDocument& document, const CTableOfContents& contents,
                          const std::vector<CManualPage>& pages, const CPageGeometry& geometry) {
  const QAbstractTextDocumentLayout& layout = *document.documentLayout();
  CPdfNavigation navigation;
  navigation.language = kLanguage;
  for (const CManualHeading& heading : contents.Headings()) {
    const CPagePosition at = PositionOf(pages, layout.blockBoundingRect(heading.block).top());
    navigation.outline.push_back(
        CPdfOutlineEntry{heading.title.toStdU16String(), heading.level, geometry.Destination(at)});
  }
  const std::vector<CManualHeading>& listed = contents.ListedHeadings();
  for (std::size_t index = 0; index < listed.size(); ++index) {
    const QRectF line = layout.blockBoundingRect(contents.Entries()[index]);
    const CPagePosition top = PositionOf(pages, line.top());
    const CPagePosition heading = PositionOf(pages, layout.blockBoundingRect(listed[index].block).top());
    navigation.links.push_back(CPdfLink{top.page, geometry.X(line.left()), geometry.Y(top.y + line.height()),
                                        geometry.X(line.right()), geometry.Y(top.y), geometry.Destination(heading),
                                        listed[index].title.toStdU16String()});
  }
  return navigation;
}

}  // namespace

bool PrintManual(CManualDocument& document, const QString& path, QString& error) {
  QBuffer written;
  written.open(QIODevice::WriteOnly);
  QPdfWriter writer(&written);
  writer.setCreator(QStringLiteral("zv_manual"));
  writer.setResolution(kLayoutDpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                        QPageLayout::Millimeter);
  const CPageGeometry geometry(writer);
  const QSizeF area = geometry.TextArea();
  document.documentLayout()->setPaintDevice(&writer);
  // One long page: the pages are cut from it afterwards, between lines and rows.
  document.setPageSize(QSizeF(area.width(), kLongPage));
  // Laid out whole before the contents go in: an edit while the lazy layout has steps to go
  // leaves the blocks after a table without lines.
  document.pageCount();
  CTableOfContents contents(document, area.width());
  writer.setTitle(contents.Title());
  const std::vector<CManualPage> pages = LayOut(document, contents, area.height());
  PaintPages(document, pages, writer, area);

  std::string pdf = written.data().toStdString();
  std::string reason;
  if (!AddPdfNavigation(pdf, Navigation(document, contents, pages, geometry), reason)) {
    error = QStringLiteral("cannot add the outline and links to %1: %2").arg(path, QString::fromStdString(reason));
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf.data(), static_cast<qint64>(pdf.size())) < 0 ||
      !file.commit()) {
    error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  return true;
}
