#include "framework/ui/FontListing.h"

#include <QSet>
#include <algorithm>

#include "framework/ui/WebSafeFamilies.h"

namespace {

QString FromView(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsListed(const InstalledFontFamily& family) {
  return family.scalable && !family.symbol && !family.standsForAnother && !family.name.startsWith(u'@');
}

bool IsStandIn(const WebSafeFamily& webSafe, const QString& family) {
  return std::any_of(webSafe.standIns.begin(), webSafe.standIns.end(),
                     [&family](std::u16string_view standIn) { return !standIn.empty() && FromView(standIn) == family; });
}

}  // namespace

QString FamilyWithoutFoundry(const QString& name) {
  if (!name.endsWith(u']')) return name;
  const qsizetype open = name.lastIndexOf(u" [");
  // "Sample [Foundry]" becomes "Sample"; a name that would be left empty is kept whole.
  return open > 0 ? name.left(open) : name;
}

bool ComesFirstInFontList(const QString& a, const QString& b) {
  const int order = QString::compare(a, b, Qt::CaseInsensitive);
  // The exact comparison breaks ties, so names differing only in case still have a fixed order.
  return order != 0 ? order < 0 : a < b;
}

QStringList ListedFontNames(const std::vector<InstalledFontFamily>& installed, const FontResolver& resolve) {
  QStringList names;
  QSet<QString> seen;
  for (const InstalledFontFamily& family : installed) {
    if (!IsListed(family)) continue;
    const QString name = FamilyWithoutFoundry(family.name);
    const QString key = name.toCaseFolded();
    if (seen.contains(key)) continue;
    seen.insert(key);
    names.append(name);
  }
  for (const WebSafeFamily& webSafe : WebSafeFamilies) {
    const QString name = FromView(webSafe.name);
    if (seen.contains(name.toCaseFolded())) continue;
    if (!IsStandIn(webSafe, FamilyWithoutFoundry(resolve(name)))) continue;
    seen.insert(name.toCaseFolded());
    names.append(name);
  }
  std::sort(names.begin(), names.end(), ComesFirstInFontList);
  return names;
}
