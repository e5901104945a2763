#include "framework/CXmlDocument.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/DocumentText.h"

namespace {

// Room for long text runs (such as path data) from the start; the buffer doubles beyond it.
constexpr std::size_t kInitialBufferSize = 4096;

// The first "<" or ">" from start, or the end of the text.
std::size_t FindTagMark(std::u16string_view text, std::size_t start) {
  const char16_t* const begin = text.data();
  const char16_t* const end = begin + text.size();
  const char16_t* at = begin + start;
  while (at != end && *at != u'<' && *at != u'>') ++at;
  return static_cast<std::size_t>(at - begin);
}

}  // namespace

CXmlDocument::CXmlDocument() : current(&root) { tagInner_.reserve(kInitialBufferSize); }

CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::Clear() {
  root.DestroyChildren();
  current = &root;
  root.name.Empty();
  root.attributeText.Empty();
  root.value.Empty();
  // A new document must not show the root attributes of the previous one.
  root.attributes.RemoveAll();
  root.parent = nullptr;
  root.childPosition = CXmlElement::kNoPosition;
}

int CXmlDocument::Parse(CString xml) {
  Clear();
  text = std::move(xml);
  depth_ = 0;
  const std::u16string_view input = text.View();
  if (input.empty()) return 1;

  std::u16string textRun;
  textRun.reserve(kInitialBufferSize);
  bool inTag = false;
  std::size_t tagStart = 0;
  std::size_t position = 0;
  while (position < input.size()) {
    const std::size_t mark = FindTagMark(input, position);
    if (!inTag) textRun.append(input.substr(position, mark - position));
    if (mark == input.size()) break;
    if (input[mark] == u'<') {
      // Trimmed before it becomes a string: most runs between tags are only line breaks and indents.
      current->value = CString(CString::TrimmedView(textRun));
      textRun.clear();
      if (!inTag) tagStart = mark;
      inTag = true;
    } else {
      // Without an open "<" the ">" alone is the tag.
      if (!ApplyTag(inTag ? input.substr(tagStart, mark + 1 - tagStart) : std::u16string_view(u">"))) {
        Clear();
        return 0;
      }
      // Characters after a declaration or comment form a text run, as after any other tag.
      inTag = false;
    }
    position = mark + 1;
  }
  // A text run after the last tag belongs to no element.
  return 1;
}

bool CXmlDocument::ApplyTag(std::u16string_view tagText) {
  const TagKind kind = ParseTag(tagText, tagInner_);
  switch (kind) {
    case kTagIgnored: return true;
    case kTagEnd: GoUp(); return true;
    case kTagStart:
    case kTagEmpty: break;
  }
  CXmlElement* element = &root;
  if (!root.name.IsEmpty()) {
    if (depth_ == kMaxNesting) return false;
    element = current->AppendChild();
    current = element;
    ++depth_;
  }
  const std::u16string_view inner = tagInner_;
  const std::size_t space = inner.find(u' ');
  if (space == std::u16string_view::npos) {
    element->name = CString(inner);
  } else {
    element->name = CString(inner.substr(0, space));
    element->attributeText = CString(CString::TrimmedView(inner.substr(space + 1)));
    element->ReadAttributes();
  }
  if (kind == kTagEmpty) GoUp();
  return true;
}

void CXmlDocument::GoUp() {
  if (!current->parent) return;
  current = current->parent;
  --depth_;
}

CXmlDocument::TagKind CXmlDocument::ParseTag(std::u16string_view tagText, std::u16string& inner) {
  inner.clear();
  if (tagText.empty()) return kTagIgnored;
  if (const std::optional<TagKind> kind = ParsePlainTag(tagText, inner)) return *kind;
  TagKind kind = kTagStart;
  char16_t previous = u'0';
  for (const char16_t ch : tagText) {
    const bool copied = ch != u'<' && ch != u'>';
    if (previous == u'<') {
      if (ch == u'!' || ch == u'?') return kTagIgnored;
      if (ch == u'/') {
        kind = kTagEnd;
      } else if (copied) {
        inner.push_back(ch);
      }
    } else if (previous == u'/' && ch == u'>') {
      if (!inner.empty()) inner.pop_back();
      kind = kTagEmpty;
    } else if (copied) {
      inner.push_back(ch);
    }
    previous = ch;
  }
  return kind;
}

// The usual tag, "<" at the start, ">" at the end and neither between, in one copy: the same
// answer as the walk below, which handles the rest.
std::optional<CXmlDocument::TagKind> CXmlDocument::ParsePlainTag(std::u16string_view tagText, std::u16string& inner) {
  if (tagText.size() < 2 || tagText.front() != u'<' || tagText.back() != u'>') return std::nullopt;
  std::u16string_view body = tagText.substr(1, tagText.size() - 2);
  for (const char16_t ch : body) {
    if (ch == u'<' || ch == u'>') return std::nullopt;
  }
  if (body.empty()) return kTagStart;
  if (body.front() == u'!' || body.front() == u'?') return kTagIgnored;
  TagKind kind = kTagStart;
  const bool closedBySlash = body.back() == u'/';
  if (body.front() == u'/') {
    kind = kTagEnd;
    body.remove_prefix(1);
  }
  if (closedBySlash) {
    if (!body.empty()) body.remove_suffix(1);
    kind = kTagEmpty;
  }
  inner.assign(body);
  return kind;
}

int CXmlDocument::Load(const CString& path) {
  CString content;
  if (!ReadDocumentText(path, content)) return 0;
  std::u16string& characters = content.Str();
  characters.erase(std::remove_if(characters.begin(), characters.end(),
                                  [](char16_t ch) { return ch == u'\n' || ch == u'\r' || ch == u'\t'; }),
                   characters.end());
  return Parse(content);
}

CXmlElement* CXmlDocument::AddElement(CXmlElement* parentElement, const CString& elementName,
                                      const char16_t* elementValue, const char16_t* elementAttributeText) {
  if (!parentElement) return nullptr;
  auto element = std::make_unique<CXmlElement>();
  element->name = elementName;
  element->name.Trim();
  if (elementValue) element->value = EncodeEntities(CString(elementValue), 0);
  if (elementAttributeText) {
    element->attributeText = CString(elementAttributeText);
    element->ReadAttributes();
  }
  parentElement->children.push_back(std::move(element));
  return parentElement->children.back().get();
}
