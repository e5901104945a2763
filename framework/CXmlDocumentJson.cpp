// JSON documents poured into the element tree, so that they are walked like XML.

#include <string_view>
#include <utility>
#include <vector>

#include "framework/CXmlDocument.h"
#include "framework/DocumentText.h"
#include "framework/JsonResult.h"
#include "framework/JsonTokenizer.h"
#include "framework/JsonTreeWalk.h"

int CXmlDocument::LoadJSON(const CString& path) {
  CString json;
  if (!ReadDocumentText(path, json)) return kJsonInvalid;
  return ReadJSON(std::move(json));
}

int CXmlDocument::ParseJSON(const CString& json) { return ReadJSON(json); }

int CXmlDocument::ReadJSON(CString json) {
  Clear();
  JsonTokenizer tokenizer;
  const int result = tokenizer.Tokenize(json.View());
  if (result != kJsonSuccess) return result;
  root.name.Refer(u"JSON");
  // The tree's texts are read in place from the document's own copy of the text.
  jsonText_ = std::move(json);
  BuildJSONTree(tokenizer, jsonText_.View());
  return kJsonSuccess;
}

// The walk's builder of the document's own elements, in its arena.
class CXmlDocument::JsonTreeBuilder {
 public:
  using Element = CXmlElement*;

  Element AddChild(Element holder, std::u16string_view name) {
    CXmlElement* child = holder->AppendUnlinkedChild();
    child->name.Refer(name);
    return child;
  }
  void SetName(Element element, std::u16string_view name) { element->name.Refer(name); }
  void SetValue(Element element, std::u16string_view value) { element->value.Refer(value); }
  void WillAdd(Element holder, std::size_t children) {
    holder->children.Reserve(holder->children.size() + children, *holder->arena_);
  }
};

void CXmlDocument::BuildJSONTree(const JsonTokenizer& tokenizer, std::u16string_view json) {
  JsonTreeBuilder builder;
  WalkJsonTree(tokenizer.Tokens(), json, builder, &root);
}
