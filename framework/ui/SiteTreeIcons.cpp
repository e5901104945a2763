/*
 * Paints a globe, a sheet and a folder as icons. Drawn prepares the pixmap and a painter scaled to
 * a 16 by 16 grid, then calls one of the Paint functions, which therefore work in grid units and
 * know nothing of the real size.
 */
#include "framework/ui/SiteTreeIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kGlobeColour(0x2B, 0x6C, 0xB0);
const QColor kSheetOutline(0x71, 0x80, 0x96);
const QColor kTextLines(0xA0, 0xAE, 0xC0);
const QColor kFolderBack(0xD6, 0x9E, 0x2E);
const QColor kFolderFront(0xEC, 0xC9, 0x4B);

// Paints on a transparent square of the side, in a 16 by 16 grid of units.
template <typename Paint>
QIcon Drawn(int size, Paint paint) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);
  paint(painter);
  // Ended before the icon takes the pixmap, so that it is no longer being painted on when it is
  // copied.
  painter.end();
  return QIcon(pixmap);
}

void PaintGlobe(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGlobeColour);
  painter.drawEllipse(QRectF(1, 1, 14, 14));
  // Meridians and parallels.
  painter.setPen(QPen(Qt::white, 1.0));
  // Without this the ellipse would be filled with the globe's colour and not just outlined.
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(5, 1.5, 6, 13));
  painter.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
  painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
  // At this height the disc reaches about 6.2 units to each side of its centre, so a line reaching
  // 5.2 stays inside.
  painter.drawLine(QPointF(2.8, 4.8), QPointF(13.2, 4.8));
  painter.drawLine(QPointF(2.8, 11.2), QPointF(13.2, 11.2));
}

void PaintSheet(QPainter& painter) {
  // A sheet with its top right corner folded over.
  QPainterPath sheet;
  sheet.moveTo(3, 1);
  sheet.lineTo(10, 1);
  sheet.lineTo(13.5, 4.5);
  sheet.lineTo(13.5, 15);
  sheet.lineTo(3, 15);
  sheet.closeSubpath();
  painter.setPen(QPen(kSheetOutline, 1.0));
  painter.setBrush(Qt::white);
  // The half unit moves the left edge from 3 to 2.5, where at side 16 the pen fills exactly one
  // pixel column.
  painter.drawPath(sheet.translated(-0.5, -0.5));
  QPainterPath fold;
  // Already in shifted coordinates: 9.5, 0.5 is the sheet's corner 10, 1 less a half.
  fold.moveTo(9.5, 0.5);
  fold.lineTo(9.5, 4);
  fold.lineTo(13, 4);
  painter.setBrush(QColor(0xE2, 0xE8, 0xF0));
  // The path stays open: filling closes it by itself, while the pen draws only the two inner
  // edges.
  painter.drawPath(fold);
  painter.setPen(QPen(kTextLines, 1.0));
  for (const qreal y : {6.5, 8.5, 10.5, 12.5}) painter.drawLine(QPointF(4.5, y), QPointF(11, y));
}

void PaintFolder(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  // The back with its tab, then the front a little lower.
  QPainterPath back;
  back.moveTo(1, 3);
  back.lineTo(6, 3);
  back.lineTo(7.5, 4.5);
  back.lineTo(15, 4.5);
  back.lineTo(15, 13.5);
  back.lineTo(1, 13.5);
  back.closeSubpath();
  painter.setBrush(kFolderBack);
  painter.drawPath(back);
  painter.setBrush(kFolderFront);
  // Ends at 13.5 like the back, but starts at 6, leaving a strip of the back visible above it.
  painter.drawRoundedRect(QRectF(1, 6, 14, 7.5), 0.8, 0.8);
}

}  // namespace

QIcon WebSiteIcon(int size) { return Drawn(size, PaintGlobe); }

QIcon SitePageIcon(int size) { return Drawn(size, PaintSheet); }

QIcon SiteFolderIcon(int size) { return Drawn(size, PaintFolder); }

QIcon WebSiteWindowIcon() {
  QIcon icon;
  // Each size is painted afresh, not scaled from the other.
  for (const int size : {16, 32}) icon.addPixmap(WebSiteIcon(size).pixmap(size, size));
  return icon;
}
