/*
 * Gives menus distinct names and writes such a name into a menu's markup as its aria-label.
 * DistinctMenuNames works on the names of a whole page at once, while NamedMenuMarkup handles one
 * menu, looking for a nav tag and then for a name already in its attributes. The markup is scanned
 * only as far as these questions need; it is not parsed as a document.
 */
#include "host/publish/MenuLandmark.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "host/publish/EscapeHtml.h"

namespace {

constexpr std::u16string_view kNavTag = u"<nav";

bool IsSpace(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == u'\f'; }

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToAsciiLowerChar(a[i]) != ToAsciiLowerChar(b[i])) return false;
  }
  return true;
}

// Where the first <nav start tag begins, or npos.
std::size_t FindNavTag(std::u16string_view html) {
  for (std::size_t at = html.find(u'<'); at != std::u16string_view::npos; at = html.find(u'<', at + 1)) {
    if (!EqualsNoCase(html.substr(at, kNavTag.size()), kNavTag)) continue;
    const std::size_t after = at + kNavTag.size();
    // The next character must end the tag name, so "<navbar>" is passed over and the search goes
    // on behind it.
    if (after == html.size() || IsSpace(html[after]) || html[after] == u'>' || html[after] == u'/') return at;
  }
  return std::u16string_view::npos;
}

// Whether the attributes of a start tag, from `position` on, name the element already.
bool HasOwnName(std::u16string_view html, std::size_t position) {
  while (position < html.size()) {
    while (position < html.size() && (IsSpace(html[position]) || html[position] == u'/')) ++position;
    if (position >= html.size() || html[position] == u'>') return false;
    const std::size_t nameStart = position;
    while (position < html.size() && !IsSpace(html[position]) && html[position] != u'=' && html[position] != u'>' &&
           html[position] != u'/') {
      ++position;
    }
    const std::u16string_view name = html.substr(nameStart, position - nameStart);
    // The attribute's presence is enough; its value is not looked at, so an empty aria-label
    // counts as well.
    if (EqualsNoCase(name, u"aria-label") || EqualsNoCase(name, u"aria-labelledby")) return true;
    while (position < html.size() && IsSpace(html[position])) ++position;
    // An attribute without a value: the character reached is left for the next round, which sees a
    // ">" as the end of the tag.
    if (position >= html.size() || html[position] != u'=') continue;
    ++position;
    while (position < html.size() && IsSpace(html[position])) ++position;
    if (position < html.size() && (html[position] == u'"' || html[position] == u'\'')) {
      // A quoted value is skipped whole, so a ">" or the text "aria-label" inside it is not taken
      // for markup. With no closing quote the scan ends at the end of the text.
      const std::size_t close = html.find(html[position], position + 1);
      position = close == std::u16string_view::npos ? html.size() : close + 1;
    } else {
      while (position < html.size() && !IsSpace(html[position]) && html[position] != u'>') ++position;
    }
  }
  return false;
}

}  // namespace

std::vector<CString> DistinctMenuNames(const std::vector<CString>& names) {
  std::unordered_set<CString> used;
  // For each name met before, the count to try next: every count below it is taken, so a page
  // of many menus of one name is named in one pass.
  std::unordered_map<CString, int> nextCount;
  std::vector<CString> distinct;
  distinct.reserve(names.size());
  for (const CString& name : names) {
    const auto [next, firstOfItsName] = nextCount.try_emplace(name, 2);
    CString candidate = name;
    // A name met before is taken for good.
    if (!firstOfItsName || !used.insert(candidate).second) {
      // Tries counts until one is free: "Menu", "Menu 2", "Menu" gives "Menu 3" for the last,
      // since "Menu 2" is taken. A name can also collide on its first appearance: in "Menu",
      // "Menu", "Menu 2" the second becomes "Menu 2", so the third becomes "Menu 2 2".
      do {
        candidate.Format(u"%s %d", name.GetString(), next->second++);
      } while (!used.insert(candidate).second);
    }
    distinct.push_back(std::move(candidate));
  }
  return distinct;
}

CString NamedMenuMarkup(const CString& html, const CString& name) {
  const CString label = u" aria-label=\"" + EscapeHtml(name) + u"\"";
  const std::size_t nav = FindNavTag(html.View());
  if (nav != std::u16string_view::npos) {
    if (HasOwnName(html.View(), nav + kNavTag.size())) return html;
    CString named = html;
    // The label goes directly behind "<nav", before the other attributes, and brings its own
    // leading space: <nav id="m"> becomes <nav aria-label="Menu" id="m">.
    named.Insert(static_cast<int>(nav + kNavTag.size()), label.GetString());
    return named;
  }
  CString wrapped = u"<nav" + label + u">\r\n" + html;
  // The closing tag starts on a line of its own; empty markup needs no extra break, as the opening
  // tag already ends with one.
  if (!html.IsEmpty() && !html.View().ends_with(u"\n")) wrapped += u"\r\n";
  return wrapped + u"</nav>\r\n";
}
