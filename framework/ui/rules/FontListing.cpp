#include "framework/ui/rules/FontListing.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "framework/ui/rules/WebSafeFamilies.h"

namespace {

bool IsListed(const InstalledFontFamily& family) {
  return family.scalable && !family.symbol && !family.standsForAnother && !family.name.View().starts_with(u'@');
}

bool IsStandIn(const WebSafeFamily& webSafe, const CString& family) {
  return std::any_of(webSafe.standIns.begin(), webSafe.standIns.end(),
                     [&family](std::u16string_view standIn) { return !standIn.empty() && family.View() == standIn; });
}

// Names that differ in letter case only are one family.
std::u16string FamilyKey(const CString& name) {
  CString key = name;
  return std::u16string(key.MakeLower().View());
}

}  // namespace

CString FamilyWithoutFoundry(const CString& name) {
  const std::u16string_view view = name.View();
  if (!view.ends_with(u']')) return name;
  const std::size_t open = view.rfind(u" [");
  // A position above 0 is required so that the result is not empty: "Sans [X]" gives "Sans", while
  // " [X]" comes back whole.
  return open != std::u16string_view::npos && open > 0 ? CString(view.substr(0, open)) : name;
}

bool ComesFirstInFontList(const CString& a, const CString& b) {
  const int order = a.CompareNoCase(b);
  // The second comparison separates names that differ in case only, which gives them a fixed
  // order.
  return order != 0 ? order < 0 : a.View() < b.View();
}

std::vector<CString> ListedFontNames(const std::vector<InstalledFontFamily>& installed, const FontResolver& resolve) {
  std::vector<CString> names;
  std::unordered_set<std::u16string> seen;
  for (const InstalledFontFamily& family : installed) {
    if (!IsListed(family)) continue;
    const CString name = FamilyWithoutFoundry(family.name);
    // The insertion fails for a key already seen, so the first spelling met is the one listed.
    if (seen.insert(FamilyKey(name)).second) names.push_back(name);
  }
  for (const WebSafeFamily& webSafe : WebSafeFamilies) {
    const CString name(webSafe.name);
    if (seen.count(FamilyKey(name)) != 0) continue;
    if (!IsStandIn(webSafe, FamilyWithoutFoundry(resolve(name)))) continue;
    seen.insert(FamilyKey(name));
    names.push_back(name);
  }
  std::sort(names.begin(), names.end(), ComesFirstInFontList);
  return names;
}
