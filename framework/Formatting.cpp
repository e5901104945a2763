#include "framework/Formatting.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

CString IntToText(int n) {
  CString text;
  text.Format(u"%d", n);
  return text;
}

// The red value sits in the lowest byte of a COLORREF, so 0x00FF8000 gives "#0080FF".
CString ColorToHex(COLORREF color) {
  CString text;
  text.Format(u"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

CString ColorToRgba(COLORREF color, int alpha) {
  // The single-precision value nearest to 1/255, applied in double precision.
  constexpr double kOpacityPerStep = static_cast<double>(0.0039215689f);
  CString text;
  text.Format(u"rgba(%d,%d,%d,%0.2f)", GetRValue(color), GetGValue(color), GetBValue(color), alpha * kOpacityPerStep);
  return text;
}

CString FormatPixelSize(int points) {
  struct Row {
    int points;
    const char16_t* pixels;
  };
  static constexpr Row kRows[] = {{6, u"8"},    {7, u"9.3"}, {8, u"11"},  {9, u"12"},  {10, u"13"}, {11, u"15"},
                                  {12, u"16"},  {13, u"17"}, {14, u"19"}, {15, u"20"}, {16, u"21"}, {18, u"24"},
                                  {20, u"27"},  {22, u"29"}, {24, u"32"}, {26, u"35"}, {28, u"37"}, {32, u"43"},
                                  {36, u"48"},  {40, u"53"}, {48, u"64"}, {56, u"75"}, {64, u"85"}, {72, u"96"},
                                  {80, u"107"}, {96, u"128"}};
  const auto row =
      std::find_if(std::begin(kRows), std::end(kRows), [points](const Row& r) { return points <= r.points; });
  // Sizes beyond the table have always been written as "12".
  return row == std::end(kRows) ? CString(u"12") : CString(row->pixels);
}

void AddUnique(CStringArray& list, const CString& text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.Add(text);
}

int RoundHalfAway(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::trunc(value < 0 ? value - 0.5 : value + 0.5);
  // The limits are tested before the cast, because converting a double outside the range of int is
  // undefined.
  if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

CString FormatDecimal(double value) {
  CString text;
  text.Format(u"%.2f", value);
  const int point = text.Find(u'.');
  if (point < 0) return text;
  CString decimals = text.Mid(point + 1);
  // Only the decimals are trimmed, so the zeros of 100.00 before the point survive; "60" becomes
  // "6", and "00" becomes empty, which drops the point too.
  decimals.TrimRight(u"0.");
  CString result = text.Left(point);
  if (!decimals.IsEmpty()) {
    result += u'.';
    result += decimals;
  }
  return result;
}

CString Indent(int level) { return CString(u' ', level > 0 ? 3 * level : 0); }

CString EasingTimingFunction(int easing) {
  static constexpr const char16_t* kTimingFunctions[] = {
      u"linear", u"ease", u"ease-in", u"ease-out", u"ease-in-out", u"cubic-bezier(0.680, -0.550, 0.265, 1.550)"};
  if (easing < 0 || easing >= static_cast<int>(std::size(kTimingFunctions))) return {};
  return CString(kTimingFunctions[easing]);
}
