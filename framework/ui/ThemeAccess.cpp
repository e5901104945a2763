#include "framework/ui/ThemeAccess.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVersionNumber>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "platform/ExtractSubString.h"
#include "platform/qt/QtConversions.h"

namespace {

// The style that has no visual theme: the controls of the classic desktop.
constexpr char kClassicStyle[] = "windows";

std::optional<ThemeAccess::ThemeClass> ThemeClassOfName(const CString& name) {
  if (name.CompareNoCase(u"COMBOBOX") == 0) return ThemeAccess::ThemeClass::ComboBox;
  return std::nullopt;
}

std::optional<ThemeAccess::ThemeClass> FirstThemeClassOfList(const CString& classList) {
  CString name;
  // The loop ends when no part with that index is left. For "BUTTON;combobox" index 0 matches
  // nothing and index 1 answers ComboBox.
  for (int i = 0; AfxExtractSubString(name, classList, i, u';'); ++i) {
    if (const auto themeClass = ThemeClassOfName(name)) return themeClass;
  }
  return std::nullopt;
}

bool BeginsWithNoCase(const CString& text, const CString& prefix) {
  return text.GetLength() >= prefix.GetLength() && text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

// A combo box of this width shows its arrow part whole, whatever the style.
constexpr int kComboBoxWidthPerArrow = 4;

// The drop-down button is the arrow end of a whole combo box, drawn with its arrow centred
// on the rectangle and cut to the rectangle.
HRESULT DrawComboBoxPart(QPainter& painter, const QWidget& window, int part, int state, const QRect& rect) {
  if (part != CP_DROPDOWNBUTTON || state < CBXS_NORMAL || state > CBXS_DISABLED) return E_INVALIDARG;
  QStyleOptionComboBox option;
  option.initFrom(&window);
  const int width = kComboBoxWidthPerArrow * std::max(rect.width(), rect.height());
  // QRect::right is the last column inside, hence the + 1. For x 100, width 16 and height 20 the
  // box is 80 wide and runs from 36 to 115, ending where the rectangle ends.
  option.rect = QRect(rect.right() + 1 - width, rect.top(), width, rect.height());
  option.editable = false;
  option.frame = true;
  option.subControls = QStyle::SC_ComboBoxArrow | QStyle::SC_ComboBoxFrame;
  // initFrom copies the window's own focus and hover; they are cleared so that the state argument
  // alone decides the look.
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken);
  option.state |= QStyle::State_Enabled;
  if (state == CBXS_HOT) option.state |= QStyle::State_MouseOver;
  if (state == CBXS_PRESSED) {
    option.state |= QStyle::State_Sunken | QStyle::State_On;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
  }
  if (state == CBXS_DISABLED) option.state &= ~QStyle::State_Enabled;
  const QRect arrow = window.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &window);
  // Styles place the arrow differently, so the box is moved by the gap: an arrow centred at 105 in
  // a rectangle centred at 107 moves it 2 to the right.
  option.rect.translate(rect.center().x() - arrow.center().x(), 0);
  painter.setClipRect(rect, Qt::IntersectClip);
  window.style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, &window);
  return S_OK;
}

}  // namespace

ThemeAccess::ThemeAccess() {
  const QVersionNumber version = QLibraryInfo::version();
  comCtlVersion_ =
      (static_cast<DWORD>(version.majorVersion() & 0xFFFF) << 16) | static_cast<DWORD>(version.minorVersion() & 0xFFFF);
}

ThemeAccess::~ThemeAccess() { CloseThemeData(); }

ThemeAccess::HTHEME ThemeAccess::OpenThemeData(QWidget* window, const CString& classList) {
  if (window == nullptr) return nullptr;
  const CString requested =
      classList.IsEmpty() ? FromQString(QString::fromLatin1(window->metaObject()->className())) : classList;
  if (theme_ != nullptr && window_ == window && BeginsWithNoCase(classList_, requested)) return theme_;
  CloseThemeData();
  if (!IsAppThemed()) return nullptr;
  const auto themeClass = FirstThemeClassOfList(requested);
  if (!themeClass) return nullptr;
  themeData_.themeClass = *themeClass;
  theme_ = &themeData_;
  classList_ = requested.Left(kMaxClassList);
  window_ = window;
  return theme_;
}

void ThemeAccess::CloseThemeData(BOOL keep) {
  if (keep || theme_ == nullptr) return;
  theme_ = nullptr;
  classList_.Empty();
  window_ = nullptr;
}

HRESULT ThemeAccess::DrawThemeBackground(QPainter& painter, int part, int state, const RECT& rect, const RECT* clip) {
  if (theme_ == nullptr || window_ == nullptr) return E_HANDLE;
  painter.save();
  if (clip != nullptr) painter.setClipRect(ToQRect(*clip), Qt::IntersectClip);
  const HRESULT result = DrawComboBoxPart(painter, *window_, part, state, ToQRect(rect));
  painter.restore();
  return result;
}

BOOL ThemeAccess::IsAppThemed() const {
  // Without a QApplication there is no widget style to ask, and the cast is null for a missing
  // instance too.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return FALSE;
  const QStyle* style = QApplication::style();
  if (style == nullptr) return FALSE;
  return style->name().compare(QLatin1String(kClassicStyle), Qt::CaseInsensitive) == 0 ? FALSE : TRUE;
}
