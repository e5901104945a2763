/*
 * Turns dialog units into pixels for one font. OfFont measures the font into a pair of base units,
 * and the ToPixels functions pass these to the shared conversion rules.
 */
#include "framework/ui/CDialogUnits.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include "framework/ui/rules/DialogUnitRect.h"

namespace {

constexpr int kDialogFontPoints = 8;
constexpr char16_t kLatinLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kLatinLetterCount = 52;

}  // namespace

// Measures of zero or less are raised to 1, so both base units stay positive.
CDialogUnits::CDialogUnits(int baseWidth, int baseHeight)
    : baseWidth_(baseWidth > 0 ? baseWidth : 1), baseHeight_(baseHeight > 0 ? baseHeight : 1) {}

CDialogUnits CDialogUnits::OfFont(const QFont& font) {
  const QFontMetrics metrics(font);
  // A total of 340 pixels gives 340 / 26 = 13, plus 1 is 14, halved is 7; the exact average is
  // about 6.5.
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

int CDialogUnits::ToPixelsX(int units) const { return DialogUnitsToPixelsX(units, baseWidth_); }

int CDialogUnits::ToPixelsY(int units) const { return DialogUnitsToPixelsY(units, baseHeight_); }

QRect CDialogUnits::ToPixels(int x, int y, int width, int height) const {
  const RECT rect = DialogUnitsToPixels(x, y, width, height, baseWidth_, baseHeight_);
  // This QRect constructor takes an inclusive corner, while right and bottom of a RECT lie just
  // outside: edges 10 and 60 become 10 and 59, still 50 wide.
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}
