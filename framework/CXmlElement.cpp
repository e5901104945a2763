#include "framework/CXmlElement.h"

#include <string_view>
#include <vector>

#include "framework/CXmlArena.h"
#include "framework/CXmlDocument.h"

CString CXmlElement::GetAttribute(const CString& attributeName) const {
  CString found;
  attributes.Lookup(attributeName.View(), found);
  return found;
}

CString CXmlElement::GetValue() const { return CXmlDocument::DecodeEntities(value); }

bool CXmlElement::IsNamed(const char16_t* tagName) const { return name.CompareNoCase(tagName) == 0; }

CXmlElement* CXmlElement::GetFirstChild() {
  childPosition = 0;
  return GetNextChild();
}

CXmlElement* CXmlElement::GetNextChild() {
  if (childPosition >= children.size()) {
    childPosition = kNoPosition;
    return nullptr;
  }
  return children[childPosition++].get();
}

CXmlElement* CXmlElement::AppendUnlinkedChild() {
  CXmlElement* child = arena_->New<CXmlElement>(*arena_);
  children.Append(child, *arena_);
  return child;
}

CXmlElement* CXmlElement::AppendChild() {
  CXmlElement* child = AppendUnlinkedChild();
  child->parent = this;
  return child;
}

void CXmlElement::DestroyChildren() {
  childPosition = kNoPosition;
  children.Clear();
}

std::u16string_view CXmlElement::Keep(std::u16string_view text) { return arena_->Copy(text); }

void CXmlElement::ReadAttributes() {
  // Most tags have a few attributes: they are gathered here, past that on the heap.
  constexpr std::size_t kGatheredInPlace = 16;
  CXmlAttributes::Attribute gathered[kGatheredInPlace];
  std::vector<CXmlAttributes::Attribute> more;
  std::size_t count = 0;
  const auto add = [&](std::u16string_view attributeName, std::u16string_view attributeValue) {
    if (count < kGatheredInPlace) {
      gathered[count] = {attributeName, attributeValue};
    } else {
      if (more.empty()) more.assign(gathered, gathered + kGatheredInPlace);
      more.push_back({attributeName, attributeValue});
    }
    ++count;
  };

  const std::u16string_view text = attributeText.View();
  constexpr auto npos = std::u16string_view::npos;
  std::size_t pointer = 0;
  while (pointer < text.size()) {
    const std::size_t equals = text.find(u'=', pointer);
    if (equals == npos) break;
    const std::u16string_view attributeName = CString::TrimmedView(text.substr(pointer, equals - pointer));
    const std::size_t opening = text.find(u'"', equals + 1);
    if (opening == npos) {
      // A name without any quoted value: keep the name, there is nothing further to read.
      add(attributeName, {});
      break;
    }
    const std::size_t closing = text.find(u'"', opening + 1);
    if (closing == npos) {
      // An unterminated value runs to the end of the tag rather than being lost.
      add(attributeName, text.substr(opening + 1));
      break;
    }
    add(attributeName, text.substr(opening + 1, closing - opening - 1));
    pointer = closing + 1;
  }
  attributes.Merge(more.empty() ? gathered : more.data(), count, *arena_);
}
