/*
 * Looks up the text after an "&" in a sorted table, first as a whole name with its ";", then as
 * ever shorter beginnings without one.
 */
#include "host/publish/resources/HtmlCharacterReferences.h"

#include <algorithm>
#include <string>

namespace {

// "CounterClockwiseContourIntegral;", the longest name, has 31 letters.
constexpr std::size_t kLongestName = 32;

bool IsAsciiAlphanumeric(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9');
}

const HtmlNamedReference* Find(std::string_view name) {
  const std::span<const HtmlNamedReference> table = HtmlNamedReferences();
  const auto found =
      std::lower_bound(table.begin(), table.end(), name,
                       [](const HtmlNamedReference& entry, std::string_view key) { return entry.name < key; });
  // The search stops at the first name not less than the key, which may be a different name, hence
  // the comparison.
  return found != table.end() && found->name == name ? &*found : nullptr;
}

}  // namespace

const HtmlNamedReference* NamedReferenceAt(std::u16string_view text) {
  std::string letters;
  // Only ASCII passes, so narrowing each unit to char loses nothing.
  while (letters.size() < text.size() && letters.size() < kLongestName && IsAsciiAlphanumeric(text[letters.size()]))
    letters.push_back(static_cast<char>(text[letters.size()]));
  if (letters.size() < text.size() && text[letters.size()] == u';') {
    if (const HtmlNamedReference* whole = Find(letters + ';')) return whole;
  }
  // Else the longest of the old names, which go without ";", that the letters begin with: "&notit;" is "¬it;".
  for (std::size_t length = letters.size(); length > 0; --length) {
    // For "notit;" this tries "notit", "noti" and then "not", so the longest match wins.
    if (const HtmlNamedReference* old = Find(std::string_view(letters).substr(0, length))) return old;
  }
  return nullptr;
}
