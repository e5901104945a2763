#pragma once
// The element tree of a JSON text, walked over its tokens for a builder that makes the
// elements: the document's tree (CXmlDocument), or a reader that keeps only what it needs of
// them. The walk starts at the first token and takes each once and in order: every value takes
// the tokens that follow the ones before it. Objects and arrays keep their place on an
// explicit stack, so that deeply nested input cannot exhaust the call stack.
//
// A builder gives the walk:
//   Element                                        a handle of an element, copied freely
//   Element AddChild(Element holder, std::u16string_view name)
//                                                  a new last child of holder, so named ("" for
//                                                  a member, whose key names it next)
//   void SetName(Element element, std::u16string_view name)
//   void SetValue(Element element, std::u16string_view value)
//   void WillAdd(Element holder, std::size_t children)
//                                                  room for as many children more
// Every text is a view into the JSON text.

#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/JsonResult.h"
#include "framework/JsonToken.h"
#include "platform/CString.h"

// Builds the tree of the tokens under root. False, with the walk left where it stood, when
// objects and arrays would stand more than mostNested deep on the walk's stack.
template <typename Tokens, typename Builder>
bool WalkJsonTree(const Tokens& tokens, std::u16string_view json, Builder& builder, typename Builder::Element root,
                  std::size_t mostNested = kAnyJsonNesting) {
  using Element = typename Builder::Element;
  // Where an object or array stands in building its members.
  struct Frame {
    bool isArray;
    int itemsLeft;
    // The element that the members or items become children of.
    Element holder;
    // Arrays: the name of every element made for an item.
    std::u16string_view itemName;
    // Objects: whether the key of member is built and its value comes next.
    bool memberPending = false;
    Element member{};
  };
  const std::size_t count = tokens.size();
  const auto textOf = [json](const JsonToken& token) {
    return json.substr(static_cast<std::size_t>(token.start), static_cast<std::size_t>(token.end - token.start));
  };
  std::vector<Frame> stack;
  std::size_t next = 0;
  // Builds the next token into element: a key or value at once, a container once its frame,
  // put on the stack here, has built its members. Past the last token nothing is built.
  const auto enter = [&](Element element) {
    if (next >= count) return true;
    const JsonToken& token = tokens[next++];
    switch (token.type) {
      case JsonToken::kPrimitive:
        if (token.size == 0) builder.SetValue(element, textOf(token));
        return true;
      case JsonToken::kString:
        // A string with a child is a key: it names the element.
        if (token.size > 0) {
          builder.SetName(element, textOf(token));
        } else {
          builder.SetValue(element, textOf(token));
        }
        return true;
      case JsonToken::kObject:
      case JsonToken::kArray: {
        if (stack.size() >= mostNested) return false;
        builder.WillAdd(element, static_cast<std::size_t>(token.size));
        const bool isArray = token.type == JsonToken::kArray;
        // The items of a member's array are named after the member's key, trimmed as a name
        // given to an element is.
        std::u16string_view itemName = u"unknown";
        if (isArray && token.parent != -1 &&
            tokens[static_cast<std::size_t>(token.parent)].type == JsonToken::kString) {
          itemName = CString::TrimmedView(textOf(tokens[static_cast<std::size_t>(token.parent)]));
        }
        stack.push_back(Frame{isArray, token.size, element, itemName});
        return true;
      }
      default: return true;
    }
  };

  if (!enter(root)) return false;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.memberPending) {
      frame.memberPending = false;
      if (!enter(frame.member)) return false;
      continue;
    }
    if (frame.itemsLeft == 0) {
      stack.pop_back();
      continue;
    }
    --frame.itemsLeft;
    const Element holder = frame.holder;
    if (frame.isArray) {
      if (!enter(builder.AddChild(holder, frame.itemName))) return false;
    } else if (next + 1 < count && tokens[next + 1].type == JsonToken::kArray) {
      // A member whose value is an array makes no element of its own: its items join the holder.
      ++next;
      if (!enter(holder)) return false;
    } else {
      // Kept before the key is built: a key that is itself a container puts its frame above.
      frame.member = builder.AddChild(holder, std::u16string_view());
      frame.memberPending = true;
      if (!enter(frame.member)) return false;
    }
  }
  return true;
}
