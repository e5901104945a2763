#include "framework/ui/rules/CSiteTree.h"

bool CSiteTree::IsSiteItem(const CXmlElement& element) {
  return element.IsNamed(u"folder") || element.IsNamed(u"page");
}

bool CSiteTree::IsFolder(const CXmlElement& element) { return element.IsNamed(u"folder"); }

CSiteTree::CSiteTree(const CXmlDocument* siteStructure) {
  nodes_.push_back(CNode{nullptr, -1, CString(kRootLabel), false});
  if (siteStructure == nullptr) return;
  struct CPending {
    const CXmlElement* element;
    int parent;
  };
  std::vector<CPending> pending;
  const auto pushChildren = [&pending](const CXmlElement& element, int parent) {
    // Pushed in reverse, since the stack gives back the last one first: children A, B go in as B,
    // A and come out as A, B.
    for (auto child = element.children.rbegin(); child != element.children.rend(); ++child) {
      if (IsSiteItem(**child)) pending.push_back(CPending{child->get(), parent});
    }
  };
  pushChildren(siteStructure->root, kRoot);
  while (!pending.empty()) {
    // A copy, because a reference would dangle after pop_back.
    const CPending next = pending.back();
    pending.pop_back();
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(CNode{next.element, next.parent, next.element->GetAttribute(u"name"), IsFolder(*next.element)});
    pushChildren(*next.element, index);
  }
}

int CSiteTree::FindByText(const CString& text) const {
  if (text.IsEmpty()) return -1;
  for (std::size_t index = 0; index < nodes_.size(); ++index) {
    if (nodes_[index].label.CompareNoCase(text) == 0) return static_cast<int>(index);
  }
  return -1;
}
