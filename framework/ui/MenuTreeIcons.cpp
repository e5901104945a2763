/*
 * Paints the two icons of a menu tree on a transparent square, with shapes measured in sixteenths
 * of the side so that one drawing serves any size.
 */
#include "framework/ui/MenuTreeIcons.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QColor kButtonColour(0x2B, 0x6C, 0xB0);
const QColor kEntryColour(0x4A, 0x55, 0x68);

QPixmap Canvas(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's content is undefined until it is filled.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QIcon MenuRootIcon(int size) {
  QPixmap pixmap = Canvas(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The division is in floating point: a side of 24 gives 1.5, not 1.
  const qreal unit = size / 16.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kButtonColour);
  painter.drawRoundedRect(QRectF(unit, unit, 14 * unit, 14 * unit), 3 * unit, 3 * unit);
  // Three bars: the sign of a menu.
  painter.setBrush(Qt::white);
  for (const qreal top : {4.0, 7.0, 10.0}) {
    painter.drawRoundedRect(QRectF(4 * unit, top * unit, 8 * unit, 2 * unit), unit / 2, unit / 2);
  }
  return QIcon(pixmap);
}

QIcon MenuItemIcon(int size) {
  QPixmap pixmap = Canvas(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = size / 16.0;
  // A bullet and a line of text: one entry of the menu.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kButtonColour);
  painter.drawEllipse(QRectF(1.5 * unit, 5.5 * unit, 5 * unit, 5 * unit));
  painter.setBrush(kEntryColour);
  painter.drawRoundedRect(QRectF(8 * unit, 7 * unit, 7 * unit, 2 * unit), unit / 2, unit / 2);
  return QIcon(pixmap);
}
