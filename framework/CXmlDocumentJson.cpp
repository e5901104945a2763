// JSON documents poured into the element tree, so that they are walked like XML.

#include <string_view>
#include <vector>

#include "framework/CXmlDocument.h"
#include "framework/DocumentText.h"
#include "framework/JsonResult.h"
#include "framework/JsonTokenizer.h"

int CXmlDocument::LoadJSON(const CString& path) {
  CString json;
  if (!ReadDocumentText(path, json)) return kJsonInvalid;
  return ParseJSON(json);
}

int CXmlDocument::ParseJSON(const CString& json) {
  Clear();
  JsonTokenizer tokenizer;
  const int result = tokenizer.Tokenize(json.View());
  if (result != kJsonSuccess) return result;
  root.name = u"JSON";
  BuildJSONTree(tokenizer, json);
  return kJsonSuccess;
}

namespace {

// What building a container answers at once: its tokens are counted when its frame ends.
constexpr int kBuiltLater = -1;

// Where an object or array stands in building its members.
struct BuildFrame {
  enum Step { kMemberStart, kKeyBuilt, kMemberBuilt };

  int index;
  CXmlElement* element;
  CString itemName;  // arrays: the name of every element made for an item
  int item = 0;
  int consumed = 0;
  Step step = kMemberStart;
  CXmlElement* member = nullptr;
};

}  // namespace

// Walks the tokens from the first one, each once. Objects and arrays keep their place on an
// explicit stack, so that deeply nested input cannot exhaust the call stack.
void CXmlDocument::BuildJSONTree(const JsonTokenizer& tokenizer, const CString& json) {
  const std::vector<JsonToken>& tokens = tokenizer.Tokens();
  const int count = static_cast<int>(tokens.size());
  const std::u16string_view characters = json.View();
  const auto textOf = [&](const JsonToken& token) {
    return CString(
        characters.substr(static_cast<std::size_t>(token.start), static_cast<std::size_t>(token.end - token.start)));
  };
  const auto tokenAt = [&](int index) -> const JsonToken& { return tokens[static_cast<std::size_t>(index)]; };

  std::vector<BuildFrame> stack;
  // Builds the token at index into element. Keys and values are done at once (the answer is the
  // number of tokens used); a container is put on the stack and answers when its frame ends.
  const auto enter = [&](int index, CXmlElement* element) -> int {
    if (index >= count) return 0;
    const JsonToken& token = tokenAt(index);
    switch (token.type) {
      case JsonToken::kPrimitive:
        if (token.size == 0 && element) element->value = textOf(token);
        return 1;
      case JsonToken::kString:
        // A string with a child is a key: it names the element.
        if (element) (token.size > 0 ? element->name : element->value) = textOf(token);
        return 1;
      case JsonToken::kObject: stack.push_back(BuildFrame{index, element, CString()}); return kBuiltLater;
      case JsonToken::kArray: {
        // The items of a member's array are named after the member's key.
        const bool named = token.parent != -1 && tokenAt(token.parent).type == JsonToken::kString;
        stack.push_back(BuildFrame{index, element, named ? textOf(tokenAt(token.parent)) : CString(u"unknown")});
        return kBuiltLater;
      }
      default: return 0;
    }
  };

  if (enter(0, &root) != kBuiltLater) return;
  while (!stack.empty()) {
    BuildFrame& frame = stack.back();
    const JsonToken& token = tokenAt(frame.index);
    if (frame.step == BuildFrame::kMemberBuilt) {
      ++frame.item;
      frame.step = BuildFrame::kMemberStart;
    }
    if (frame.item >= token.size) {
      const int used = frame.consumed + 1;
      stack.pop_back();
      if (!stack.empty()) stack.back().consumed += used;
      continue;
    }
    const int next = frame.index + frame.consumed + 1;
    int used = 0;
    if (token.type == JsonToken::kArray) {
      CXmlElement* item = AddElement(frame.element, frame.itemName);
      frame.step = BuildFrame::kMemberBuilt;
      used = enter(next, item);
    } else if (frame.step == BuildFrame::kKeyBuilt) {
      frame.step = BuildFrame::kMemberBuilt;
      used = enter(next, frame.member);
    } else if (next + 1 < count && tokenAt(next + 1).type == JsonToken::kArray) {
      // A member whose value is an array makes no element of its own: its items join the holder.
      frame.consumed += 1;
      frame.step = BuildFrame::kMemberBuilt;
      used = enter(next + 1, frame.element);
    } else {
      frame.member = AddElement(frame.element, CString());
      frame.step = BuildFrame::kKeyBuilt;
      used = enter(next, frame.member);
    }
    // A container answers later, into the frame below its own.
    if (used != kBuiltLater) stack.back().consumed += used;
  }
}
