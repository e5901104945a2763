#pragma once
// The folders and pages of a site structure as the Select Page dialog shows them: the root
// node "Web Site", then every "folder" and "page" element (tags in any letter case) in
// depth-first order, each with its parent. An element of any other tag is left out with
// everything inside it. Built in one pass, without recursion, so that a site of many
// thousands of pages, or one nested very deep, opens at once.

#include <vector>

#include "framework/CXmlDocument.h"
#include "platform/CString.h"

class CSiteTree {
 public:
  static constexpr char16_t kRootLabel[] = u"Web Site";
  static constexpr int kRoot = 0;

  struct CNode {
    // Null for the root node.
    const CXmlElement* element;
    // The parent's index; -1 for the root node.
    int parent;
    // The element's "name" as stored.
    CString label;
    bool folder;
  };

  // Only the root node without a document.
  explicit CSiteTree(const CXmlDocument* siteStructure);

  static bool IsSiteItem(const CXmlElement& element);
  static bool IsFolder(const CXmlElement& element);

  // Every node, parents before their children, in depth-first order.
  const std::vector<CNode>& Nodes() const { return nodes_; }
  // The first node, the root included, whose label equals the text ignoring case; -1 for an
  // empty text or when none does.
  int FindByText(const CString& text) const;

 private:
  std::vector<CNode> nodes_;
};
