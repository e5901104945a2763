/*
 * Reads the PNG files a manual names into the document, and later edits the document's own text
 * where it shows them. A picture's key is its scheme followed by its name, the same text an image
 * in the document carries as its name: pictures are stored under it, looked up by it, and
 * recognised by how it begins. The pictures have to be added before they are fitted, because an
 * image the document has no picture for keeps its format.
 */
#include "tools/manual/ManualPictures.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <string>

#include "tools/manual/CManualDocument.h"
#include "tools/manual/PictureNames.h"

namespace {

// Without alpha bits; QColor ignores them in a QRgb and makes the colour opaque.
constexpr QRgb kFrameColour = 0xA0A0A0;

QString SchemeText(std::string_view scheme) { return QString::fromLatin1(scheme.data(), qsizetype(scheme.size())); }

void FramePicture(QImage& picture) {
  QPainter painter(&picture);
  painter.setPen(QColor(kFrameColour));
  // A one pixel pen draws on the far edges too, so a picture 100 wide needs a rectangle 99 wide to
  // keep its right line, in column 99, inside.
  painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
}

bool ShowsPictureOf(const QTextBlock& block, std::string_view scheme) {
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextCharFormat format = it.fragment().charFormat();
    if (format.isImageFormat() && format.toImageFormat().name().startsWith(SchemeText(scheme))) return true;
  }
  return false;
}

}  // namespace

bool AddPictures(CManualDocument& document, std::string_view markdown, std::string_view scheme, const QString& folder,
                 const QString& source, QString& error) {
  for (const std::string& name : PictureNames(markdown, scheme)) {
    const QString file = folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
    // With an alpha channel the PDF writer keeps a picture lossless (otherwise it may store it
    // as JPEG, which blurs the screenshots' text).
    QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
    // Converting a null image gives a null image, so a missing file and an unreadable one both end
    // here. Pictures added in earlier rounds stay in the document.
    if (picture.isNull()) {
      error = QStringLiteral("%1 shows the picture %2%3, and there is no picture %4")
                  .arg(source, SchemeText(scheme), QString::fromStdString(name), file);
      return false;
    }
    if (scheme == kPublishedScheme) FramePicture(picture);
    document.AddPicture(QUrl(SchemeText(scheme) + QString::fromStdString(name)), picture);
  }
  return true;
}

bool LeaveOutParagraphsShowing(CManualDocument& document, std::string_view scheme) {
  bool any = false;
  for (QTextBlock block = document.begin(); block.isValid();) {
    // Taken before the edit, which may remove the block it is asked of.
    const QTextBlock next = block.next();
    if (ShowsPictureOf(block, scheme)) {
      // The block goes with the separator before it (after it, for the first block).
      QTextCursor cursor(&document);
      if (block.previous().isValid()) {
        // A block at position 10 with length 5 has its text at 10 to 13 and its separator at 14:
        // the selection from 9 to 14 takes the previous separator and the text.
        cursor.setPosition(block.position() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      } else {
        cursor.setPosition(block.position());
        // If it is the only block, just its text goes, since a document keeps its last separator.
        cursor.setPosition(next.isValid() ? next.position() : block.position() + block.length() - 1,
                           QTextCursor::KeepAnchor);
      }
      cursor.removeSelectedText();
      any = true;
    }
    block = next;
  }
  return any;
}

void FitPictures(CManualDocument& document, double widest) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QImage picture = document.Picture(QUrl(format.name()));
      if (picture.isNull() || picture.width() <= widest) continue;
      format.setWidth(widest);
      // In floating point, as widest is a double: 1200 by 800 pixels at a width of 600 becomes 600
      // by 400.
      format.setHeight(widest * picture.height() / picture.width());
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
}
