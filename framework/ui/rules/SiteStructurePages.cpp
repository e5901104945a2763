#include "framework/ui/rules/SiteStructurePages.h"

#include <vector>

namespace {

// Pushes the children last first, so that the first is taken next. (Plain reverse iterators:
// clang 14 cannot take a reverse view of libstdc++ 12's vectors.)
void PushChildrenReversed(std::vector<const CXmlElement*>& pending, const CXmlElement& parent) {
  for (auto child = parent.children.rbegin(); child != parent.children.rend(); ++child) pending.push_back(child->get());
}

// Visits the descendants of from in document order, without recursion so that a deep
// document cannot exhaust the stack, and answers the first for which found holds.
template <typename Predicate>
const CXmlElement* FindBelow(const CXmlElement& from, Predicate found) {
  std::vector<const CXmlElement*> pending;
  PushChildrenReversed(pending, from);
  while (!pending.empty()) {
    const CXmlElement* element = pending.back();
    pending.pop_back();
    if (found(*element)) return element;
    PushChildrenReversed(pending, *element);
  }
  return nullptr;
}

}  // namespace

const CXmlElement* FindCurrentPage(const CXmlDocument* siteStructure) {
  if (!siteStructure) return nullptr;
  return FindBelow(siteStructure->root, [](const CXmlElement& element) {
    return element.GetAttribute(u"current_page").CompareNoCase(u"true") == 0;
  });
}

const CXmlElement* FindPageByName(const CXmlDocument* siteStructure, const CString& name) {
  if (!siteStructure) return nullptr;
  const auto isPage = [&name](const CXmlElement& element) {
    return element.IsNamed(u"page") && element.GetAttribute(u"name").CompareNoCase(name) == 0;
  };
  if (isPage(siteStructure->root)) return &siteStructure->root;
  return FindBelow(siteStructure->root, isPage);
}

std::vector<CString> BookmarkNamesOf(const CXmlElement& page) {
  std::vector<CString> names;
  for (const auto& child : page.children) {
    if (child->IsNamed(u"bookmark")) names.push_back(child->GetAttribute(u"name"));
  }
  return names;
}
