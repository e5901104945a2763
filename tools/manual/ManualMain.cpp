// zv_manual --pictures DIR MANUAL.md MANUAL.pdf: a plug-in's manual as a PDF file, from its
// Markdown source, laid out by Qt's own Markdown reader and PDF writer on A4 pages. The
// gallery pictures it shows come from DIR; one that is not there is an error, so that no
// manual is built without its pictures.

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <cstdio>
#include <string>

#include "tools/manual/GalleryPictures.h"

namespace {

constexpr char kUsage[] = "usage: zv_manual --pictures DIR MANUAL.md MANUAL.pdf\n";
constexpr char kBodyFamily[] = "DejaVu Sans";
constexpr int kBodyPoints = 10;
// The widest picture, in the document's pixels: the text width of an A4 page at 96 dpi.
constexpr double kWidestPicture = 600;
constexpr double kCellPadding = 3;
// The document is laid out in pixels of a 96 dpi screen, so that pictures keep their size.
constexpr int kLayoutDpi = 96;
constexpr double kMarginMillimetres = 20;
constexpr double kFooterHeight = 24;
constexpr double kTableRule = 1;
constexpr QRgb kTableRuleColour = 0xA0A0A0;

// A document whose gallery pictures are found by their address, also by the copy of it that
// printing lays out (which asks its original for resources, not for what was added to it).
class CManualDocument : public QTextDocument {
 public:
  void AddPicture(const QUrl& address, const QImage& picture) { pictures_.insert(address, picture); }
  QImage Picture(const QUrl& address) const { return pictures_.value(address); }

 protected:
  QVariant loadResource(int type, const QUrl& address) override {
    if (type == QTextDocument::ImageResource && pictures_.contains(address)) return pictures_.value(address);
    return QTextDocument::loadResource(type, address);
  }

 private:
  QHash<QUrl, QImage> pictures_;
};

struct Arguments {
  QString pictures;
  QString markdown;
  QString pdf;
};

bool Fail(const QString& message) {
  std::fprintf(stderr, "zv_manual: %s\n", qPrintable(message));
  return false;
}

bool ParseArguments(const QStringList& list, Arguments& arguments) {
  if (list.size() != 5 || list[1] != QLatin1String("--pictures")) return false;
  arguments = {list[2], list[3], list[4]};
  return true;
}

bool ReadText(const QString& path, QByteArray& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read %1").arg(path));
  text = file.readAll();
  return true;
}

// Every picture the text shows becomes a resource of the document under its gallery address.
bool AddPictures(const QByteArray& markdown, const Arguments& arguments, CManualDocument& document) {
  for (const std::string& name : GalleryPictureNames(std::string_view(markdown.constData(), markdown.size()))) {
    const QString file = arguments.pictures + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
    // With an alpha channel the PDF writer keeps a picture lossless (otherwise it may store it
    // as JPEG, which blurs the screenshots' text).
    const QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
      return Fail(QStringLiteral("%1 shows the gallery picture %2, and there is no picture %3")
                      .arg(arguments.markdown, QString::fromStdString(name), file));
    }
    document.AddPicture(
        QUrl(QString::fromLatin1(kGalleryScheme.data(), kGalleryScheme.size()) + QString::fromStdString(name)),
        picture);
  }
  return true;
}

// Pictures wider than the text are shown at the text's width, in their proportions.
void FitPictures(CManualDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QImage picture = document.Picture(QUrl(format.name()));
      if (picture.isNull() || picture.width() <= kWidestPicture) continue;
      format.setWidth(kWidestPicture);
      format.setHeight(kWidestPicture * picture.height() / picture.width());
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
}

// Tables get room inside their cells and thin grey rules, which the Markdown reader leaves out.
void StyleTables(QTextDocument& document) {
  QTextCursor cursor(&document);
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    QTextTableFormat format = table->format();
    format.setCellPadding(kCellPadding);
    format.setCellSpacing(0);
    format.setBorder(kTableRule);
    format.setBorderBrush(QColor(kTableRuleColour));
    format.setBorderCollapse(true);
    table->setFormat(format);
  }
}

QString TitleOf(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 1) return block.text();
  }
  return QString();
}

// Lays the document out on the writer's pages, each with its number at the bottom. Done here
// rather than by QTextDocument::print, whose own painter would store pictures as JPEG.
void PrintPages(CManualDocument& document, QPdfWriter& writer) {
  writer.setResolution(kLayoutDpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                        QPageLayout::Millimeter);
  const QRectF paper = writer.pageLayout().paintRectPixels(kLayoutDpi);
  const QSizeF page(paper.width(), paper.height() - kFooterHeight);
  document.documentLayout()->setPaintDevice(&writer);
  document.setPageSize(page);

  QPainter painter(&writer);
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.setFont(document.defaultFont());
  for (int number = 0; number < document.pageCount(); ++number) {
    if (number > 0) writer.newPage();
    painter.save();
    painter.translate(0, -number * page.height());
    document.drawContents(&painter, QRectF(QPointF(0, number * page.height()), page));
    painter.restore();
    painter.drawText(QRectF(0, page.height(), page.width(), kFooterHeight), Qt::AlignRight | Qt::AlignBottom,
                     QString::number(number + 1));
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
  if (!AddPictures(markdown, arguments, document)) return false;
  document.setMarkdown(QString::fromUtf8(markdown), QTextDocument::MarkdownDialectGitHub);
  FitPictures(document);
  StyleTables(document);

  QPdfWriter writer(arguments.pdf);
  writer.setTitle(TitleOf(document));
  writer.setCreator(QStringLiteral("zv_manual"));
  PrintPages(document, writer);
  QFile written(arguments.pdf);
  if (!written.exists() || written.size() == 0) return Fail(QStringLiteral("cannot write %1").arg(arguments.pdf));
  return true;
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
