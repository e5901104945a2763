#pragma once
// Pictures of combo box entries as the open list shows them, and of the same entries drawn
// directly with QPainter from the sizes a test states, to compare pixel for pixel.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

inline constexpr int kEntryTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// Opens the list (once) and answers where the entry lies in it.
inline QRect OpenListEntryRect(QComboBox& combo, int row) {
  if (!combo.view()->isVisible()) {
    combo.show();
    combo.showPopup();
    QApplication::processEvents();
  }
  return combo.view()->visualRect(combo.model()->index(row, 0));
}

inline QImage OpenListEntryPicture(QComboBox& combo, int row) {
  const QRect rect = OpenListEntryRect(combo, row);
  return combo.view()->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// What an entry shows, in the entry's own coordinates.
struct DrawnEntry {
  QSize size;
  bool selected = false;
  QFont glyphFont;
  QRect glyphBox;
  QString glyph;
  QFont textFont;
  QRect textBox;
  QString text;
};

inline QImage DrawEntryDirectly(const DrawnEntry& entry, const QPalette& palette) {
  QImage picture(entry.size, QImage::Format_RGB32);
  picture.fill(palette.color(entry.selected ? QPalette::Highlight : QPalette::Base));
  QPainter painter(&picture);
  painter.setPen(palette.color(entry.selected ? QPalette::HighlightedText : QPalette::Text));
  if (!entry.glyph.isEmpty()) {
    painter.setFont(entry.glyphFont);
    painter.drawText(entry.glyphBox, kEntryTextFlags, entry.glyph);
  }
  painter.setFont(entry.textFont);
  painter.drawText(entry.textBox, kEntryTextFlags, entry.text);
  return picture;
}

// The pixels of a part of the picture that are not of the background colour.
inline int InkPixels(const QImage& picture, const QRect& part, QColor background) {
  int ink = 0;
  const QRect inside = part.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ink += picture.pixelColor(x, y) != background ? 1 : 0;
  }
  return ink;
}

inline QFont FontOfPixels(const QString& family, int pixels) {
  QFont font;
  font.setFamilies({family});
  font.setPixelSize(pixels);
  return font;
}
