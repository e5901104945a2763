#include "framework/ui/CFontCombobox.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <vector>

#include "framework/ui/FontListing.h"
#include "framework/ui/PointSize.h"
#include "platform/CScreen.h"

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

QString ResolvedFamily(const QString& name) { return QFontInfo(FontOfFamily(name)).family(); }

bool StandsForAnother(const QString& family) {
  for (const char16_t* name : kToolkitDefaultFamilies) {
    if (family == QStringView(name)) return FamilyWithoutFoundry(ResolvedFamily(family)) != family;
  }
  return false;
}

std::vector<InstalledFontFamily> InstalledFamilies() {
  std::vector<InstalledFontFamily> families;
  for (const QString& name : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(name)) continue;
    families.push_back({name, QFontDatabase::isScalable(name),
                        QFontDatabase::writingSystems(name).contains(QFontDatabase::Symbol), StandsForAnother(name)});
  }
  return families;
}

}  // namespace

CFontCombobox::CFontCombobox(QWidget* parent, Drawing drawing)
    : COwnerDrawnComboBox(drawing == Drawing::OwnerDrawn, parent) {
  addItems(ListedFontNames(InstalledFamilies(), ResolvedFamily));
}

int CFontCombobox::EntryHeight() const { return kEntryHeight; }

QFont CFontCombobox::EntryFont(int index) const {
  QFont font = FontOfFamily(itemText(index));
  font.setPixelSize(PixelsOfPoints(kEntryPoints, CScreen::GetLogicalDpi()));
  return font;
}

void CFontCombobox::PaintEntryContent(QPainter& painter, const QRect& entry, int index) const {
  painter.setFont(EntryFont(index));
  painter.drawText(entry, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, itemText(index));
}
