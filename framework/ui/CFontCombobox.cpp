/*
 * Fills a combo box with font families when it is made and can draw each entry in its own face.
 * The constructor collects the installed families with their traits, lets ListedFontNames pick
 * from them and adds the result as items. Drawing then takes an entry's text as its family name.
 */
#include "framework/ui/CFontCombobox.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <vector>

#include "framework/ui/rules/FontListing.h"
#include "framework/ui/rules/PointSize.h"
#include "platform/CScreen.h"
#include "platform/qt/QtConversions.h"

namespace {

constexpr int kEntryHeight = 14;
constexpr int kEntryPoints = 9;
// The names the toolkit's font database gives the system's default families.
constexpr const char16_t* kToolkitDefaultFamilies[] = {u"Serif", u"Sans Serif", u"Monospace"};

QFont FontOfFamily(const QString& family) {
  QFont font;
  font.setFamilies({family});
  return font;
}

// QFontInfo reports the font that was really matched, so a family that is not installed answers
// with the name of its substitute.
CString ResolvedFamily(const CString& name) { return FromQString(QFontInfo(FontOfFamily(ToQString(name))).family()); }

// Only the toolkit's default names can answer true: "Serif" does when it resolves to a family of
// another name.
bool StandsForAnother(const CString& family) {
  for (const char16_t* name : kToolkitDefaultFamilies) {
    if (family == name) return FamilyWithoutFoundry(ResolvedFamily(family)) != family;
  }
  return false;
}

std::vector<InstalledFontFamily> InstalledFamilies() {
  std::vector<InstalledFontFamily> families;
  for (const QString& name : QFontDatabase::families()) {
    // Private families, such as the interface fonts of macOS, are not meant for the user to
    // choose.
    if (QFontDatabase::isPrivateFamily(name)) continue;
    const CString family = FromQString(name);
    families.push_back({family, QFontDatabase::isScalable(name),
                        QFontDatabase::writingSystems(name).contains(QFontDatabase::Symbol), StandsForAnother(family)});
  }
  return families;
}

}  // namespace

CFontCombobox::CFontCombobox(QWidget* parent, Drawing drawing)
    : COwnerDrawnComboBox(drawing == Drawing::OwnerDrawn, parent) {
  for (const CString& name : ListedFontNames(InstalledFamilies(), ResolvedFamily)) addItem(ToQString(name));
}

int CFontCombobox::EntryHeight() const { return kEntryHeight; }

QFont CFontCombobox::EntryFont(int index) const {
  QFont font = FontOfFamily(itemText(index));
  // At 96 dots per inch, 9 points are 12 pixels, which fit the entry's 14.
  font.setPixelSize(PixelsOfPoints(kEntryPoints, CScreen::GetLogicalDpi()));
  return font;
}

void CFontCombobox::PaintEntryContent(QPainter& painter, const QRect& entry, int index) const {
  painter.setFont(EntryFont(index));
  painter.drawText(entry, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, itemText(index));
}
