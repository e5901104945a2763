// JSON documents poured into the element tree, so that they are walked like XML.

#include <string_view>
#include <utility>
#include <vector>

#include "framework/CXmlDocument.h"
#include "framework/DocumentText.h"
#include "framework/JsonResult.h"
#include "framework/JsonTokenizer.h"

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

namespace {

// Where an object or array stands in building its members.
struct BuildFrame {
  BuildFrame(bool isArrayOf, int items, CXmlElement* holder, std::u16string_view nameOfItems)
      : isArray(isArrayOf), itemsLeft(items), element(holder), itemName(nameOfItems) {}

  bool isArray;
  int itemsLeft;
  // The element that the members or items become children of.
  CXmlElement* element;
  // Arrays: the name of every element made for an item.
  std::u16string_view itemName;
  // Objects: the member whose key is built and whose value comes next.
  CXmlElement* member = nullptr;
};

}  // namespace

// Walks the tokens from the first one, each once and in order: every value takes the tokens
// that follow the ones before it. Objects and arrays keep their place on an explicit stack, so
// that deeply nested input cannot exhaust the call stack.
void CXmlDocument::BuildJSONTree(const JsonTokenizer& tokenizer, std::u16string_view json) {
  const std::vector<JsonToken>& tokens = tokenizer.Tokens();
  const std::size_t count = tokens.size();
  const auto textOf = [json](const JsonToken& token) {
    return json.substr(static_cast<std::size_t>(token.start), static_cast<std::size_t>(token.end - token.start));
  };
  std::vector<BuildFrame> stack;
  std::size_t next = 0;
  // Builds the next token into element: a key or value at once, a container once its frame,
  // put on the stack here, has built its members. Past the last token nothing is built.
  const auto enter = [&](CXmlElement* element) {
    if (next >= count) return;
    const JsonToken& token = tokens[next++];
    switch (token.type) {
      case JsonToken::kPrimitive:
        if (token.size == 0) element->value.Refer(textOf(token));
        return;
      case JsonToken::kString:
        // A string with a child is a key: it names the element.
        (token.size > 0 ? element->name : element->value).Refer(textOf(token));
        return;
      case JsonToken::kObject:
      case JsonToken::kArray: {
        element->children.Reserve(element->children.size() + static_cast<std::size_t>(token.size), *element->arena_);
        const bool isArray = token.type == JsonToken::kArray;
        // The items of a member's array are named after the member's key, trimmed as AddElement
        // trims a name.
        std::u16string_view itemName = u"unknown";
        if (isArray && token.parent != -1 &&
            tokens[static_cast<std::size_t>(token.parent)].type == JsonToken::kString) {
          itemName = CString::TrimmedView(textOf(tokens[static_cast<std::size_t>(token.parent)]));
        }
        stack.emplace_back(isArray, token.size, element, itemName);
        return;
      }
      default: return;
    }
  };

  enter(&root);
  while (!stack.empty()) {
    BuildFrame& frame = stack.back();
    if (frame.member) {
      CXmlElement* member = frame.member;
      frame.member = nullptr;
      enter(member);
      continue;
    }
    if (frame.itemsLeft == 0) {
      stack.pop_back();
      continue;
    }
    --frame.itemsLeft;
    CXmlElement* holder = frame.element;
    if (frame.isArray) {
      CXmlElement* item = holder->AppendUnlinkedChild();
      item->name.Refer(frame.itemName);
      enter(item);
    } else if (next + 1 < count && tokens[next + 1].type == JsonToken::kArray) {
      // A member whose value is an array makes no element of its own: its items join the holder.
      ++next;
      enter(holder);
    } else {
      CXmlElement* member = holder->AppendUnlinkedChild();
      // Set before the key is built: a key that is itself a container puts its frame above.
      frame.member = member;
      enter(member);
    }
  }
}
