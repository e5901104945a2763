#include "platform/CScreen.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cstdint>

#include "platform/SaturateToInt.h"
#include "platform/qt/CQtGuiSession.h"
#include "platform/qt/QtConversions.h"

namespace {

// The size a font of height 0 gets when no GUI application can say what its default is.
constexpr int kDefaultPixelHeight = 16;

int logicalDpiOverride = 0;

int PixelSizeOfEmHeight(int height) { return SaturateToInt(-static_cast<std::int64_t>(height)); }

QFont ToQFont(const CFontDescription& description) {
  QFont font(ToQString(description.faceName));
  font.setItalic(description.italic);
  font.setBold(description.bold);
  if (description.height < 0) {
    font.setPixelSize(PixelSizeOfEmHeight(description.height));
  } else if (description.height > 0) {
    // Qt sizes fonts by their em: scale the em until the cell has the asked height.
    font.setPixelSize(description.height);
    const int cell = QFontMetrics(font).height();
    if (cell > 0 && cell != description.height) {
      const std::int64_t scaled =
          (static_cast<std::int64_t>(description.height) * description.height + cell / 2) / cell;
      font.setPixelSize(SaturateToInt(scaled > 0 ? scaled : 1));
    }
  }
  return font;
}

// Without any GUI application the font's own numbers stand in for its metrics: the em or
// cell height, and half an em per character.
SIZE EstimateTextExtent(const CString& text, const CFontDescription& font) {
  const int height = font.height < 0   ? PixelSizeOfEmHeight(font.height)
                     : font.height > 0 ? font.height
                                       : kDefaultPixelHeight;
  return SIZE{SaturateToInt(static_cast<std::int64_t>(text.GetLength()) * height / 2), height};
}

}  // namespace

int CScreen::OverrideLogicalDpi(int dpi) {
  const int previous = logicalDpiOverride;
  logicalDpiOverride = dpi > 0 ? dpi : 0;
  return previous;
}

int CScreen::GetLogicalDpi() {
  if (logicalDpiOverride > 0) return logicalDpiOverride;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return CScreen::kBaseDpi;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return CScreen::kBaseDpi;
  const int dpi = qRound(screen->logicalDotsPerInch());
  return dpi > 0 ? dpi : CScreen::kBaseDpi;
}

SIZE CScreen::GetTextExtent(const CString& text, const CFontDescription& font) {
  const CQtGuiSession session;
  if (!session.IsAvailable()) return EstimateTextExtent(text, font);
  const QFontMetrics metrics(ToQFont(font));
  return SIZE{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}
