// An XML text, such as a site structure or an SVG font, read into the element tree.

#include "ElementTree.h"
#include "FuzzInput.h"
#include "framework/CXmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString xml = TextOfInput(data, size);
  CXmlDocument document;
  if (document.Parse(xml) == 0) {
    // Refused for nesting too deep: nothing of it is kept.
    Require(document.root.children.empty() && document.root.name.IsEmpty(), "a refused document keeps a tree");
  }
  CheckElementTree(document.root, true);
  Require(DepthOf(document.root) <= CXmlDocument::kMaxNesting, "a tree nested deeper than the reader reads");
  Require(document.root.parent == nullptr, "the root has a parent");

  // A document read again holds nothing of its previous tree.
  document.Parse(xml);
  CXmlDocument fresh;
  fresh.Parse(xml);
  Require(SameElementTree(document.root, fresh.root), "a second read builds another tree");
  return 0;
}
