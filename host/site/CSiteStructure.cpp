#include "host/site/CSiteStructure.h"

#include <vector>

#include "framework/CXmlDocument.h"
#include "host/base/CharacterReferences.h"
#include "host/base/HostError.h"

namespace {

bool IsSiteElement(const CXmlElement& element) {
  return element.name.CompareNoCase(u"folder") == 0 || element.name.CompareNoCase(u"page") == 0;
}

bool IsPage(const CXmlElement& element) { return element.name.CompareNoCase(u"page") == 0; }

}  // namespace

CSiteStructure::CSiteStructure(const CString& xml, const std::filesystem::path& file) {
  CXmlDocument document;
  if (!document.Parse(xml)) {
    throw CHostError(file.string() + ": the site structure nests elements deeper than " +
                     std::to_string(CXmlDocument::kMaxNesting) + " levels");
  }
  // The document's root is the outermost element; its tag is not examined. An explicit
  // stack: a deep document must not exhaust the call stack.
  std::vector<const CXmlElement*> pending;
  const CXmlElement& outermost = document.root;
  for (auto child = outermost.children.rbegin(); child != outermost.children.rend(); ++child)
    pending.push_back(child->get());
  while (!pending.empty()) {
    const CXmlElement& element = *pending.back();
    pending.pop_back();
    if (!IsSiteElement(element)) continue;
    if (IsPage(element)) {
      // As XML writes them: a page "Q&A" is named "Q&amp;A".
      CString key = DecodeXmlReferences(element.GetAttribute(u"name"));
      key.MakeLower();
      addressByName_.try_emplace(key, DecodeXmlReferences(element.GetAttribute(u"url")));
    }
    for (auto child = element.children.rbegin(); child != element.children.rend(); ++child)
      pending.push_back(child->get());
  }
}

const CString* CSiteStructure::FindPageAddress(const CString& name) const {
  CString key = name;
  key.MakeLower();
  const auto found = addressByName_.find(key);
  return found == addressByName_.end() ? nullptr : &found->second;
}
