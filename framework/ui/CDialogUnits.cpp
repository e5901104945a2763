#include "framework/ui/CDialogUnits.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include "platform/MulDiv.h"

namespace {

constexpr int kDialogFontPoints = 8;
constexpr char16_t kLatinLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kLatinLetterCount = 52;

}  // namespace

CDialogUnits::CDialogUnits(int baseWidth, int baseHeight)
    : baseWidth_(baseWidth > 0 ? baseWidth : 1), baseHeight_(baseHeight > 0 ? baseHeight : 1) {}

CDialogUnits CDialogUnits::OfFont(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QString::fromUtf16(kLatinLetters));
  // Twice the average, plus one, halved: the average rounded to the nearest pixel.
  const int averageWidth = (letters / (kLatinLetterCount / 2) + 1) / 2;
  return CDialogUnits(averageWidth, metrics.height());
}

QFont CDialogUnits::DialogFont() {
  QFont font = QApplication::font();
  font.setPointSize(kDialogFontPoints);
  return font;
}

CDialogUnits CDialogUnits::OfDialogFont() { return OfFont(DialogFont()); }

int CDialogUnits::ToPixelsX(int units) const { return MulDiv(units, baseWidth_, 4); }

int CDialogUnits::ToPixelsY(int units) const { return MulDiv(units, baseHeight_, 8); }

QRect CDialogUnits::ToPixels(int x, int y, int width, int height) const {
  const int left = ToPixelsX(x);
  const int top = ToPixelsY(y);
  return QRect(QPoint(left, top), QPoint(ToPixelsX(x + width) - 1, ToPixelsY(y + height) - 1));
}
