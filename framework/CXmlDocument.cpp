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

CXmlDocument::CXmlDocument() : root(arena_), current(&root) { tagInner_.reserve(kInitialBufferSize); }

CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::Clear() {
  root.DestroyChildren();
  current = &root;
  root.name.Refer({});
  root.attributeText.Refer({});
  root.value.Refer({});
  // A new document must not show the root attributes of the previous one.
  root.attributes.RemoveAll();
  root.parent = nullptr;
  root.childPosition = CXmlElement::kNoPosition;
  // Nothing refers to the arena or to the text of a JSON document any more.
  arena_.Release();
  jsonText_.Empty();
}

namespace {

// The text between two tags: the characters since the last "<" that stand outside tags, in
// place in the document's text unless a stray ">" split them, which the tag between leaves out.
class CTextRun {
 public:
  void Append(std::u16string_view part) {
    if (part.empty()) return;
    if (joined_.empty() && run_.empty()) {
      run_ = part;
      return;
    }
    if (joined_.empty()) joined_.assign(run_);
    joined_.append(part);
  }
  // The run trimmed, in place when it is one piece; keep copies a joined run somewhere lasting.
  template <typename Keep>
  std::u16string_view Trimmed(Keep keep) const {
    return joined_.empty() ? CString::TrimmedView(run_) : keep(CString::TrimmedView(joined_));
  }
  void Clear() {
    run_ = {};
    joined_.clear();
  }

 private:
  std::u16string_view run_;
  std::u16string joined_;
};

}  // namespace

int CXmlDocument::Parse(CString xml) {
  Clear();
  text = std::move(xml);
  depth_ = 0;
  const std::u16string_view input = text.View();
  if (input.empty()) return 1;

  CTextRun textRun;
  const auto keep = [this](std::u16string_view run) { return arena_.Copy(run); };
  bool inTag = false;
  std::size_t tagStart = 0;
  std::size_t position = 0;
  while (position < input.size()) {
    const std::size_t mark = FindTagMark(input, position);
    if (!inTag) textRun.Append(input.substr(position, mark - position));
    if (mark == input.size()) break;
    if (input[mark] == u'<') {
      current->value.Refer(textRun.Trimmed(keep));
      textRun.Clear();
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
  // The usual tag is read in place; any other is copied out character by character first.
  std::u16string_view inner;
  const std::optional<TagKind> plain = ParsePlainTag(tagText, inner);
  const TagKind kind = plain ? *plain : ParseTag(tagText, tagInner_);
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
  // A tag copied out shares its buffer with the next such tag: the element keeps its own copy.
  if (!plain) inner = arena_.Copy(tagInner_);
  const std::size_t space = inner.find(u' ');
  if (space == std::u16string_view::npos) {
    element->name.Refer(inner);
  } else {
    element->name.Refer(inner.substr(0, space));
    element->attributeText.Refer(CString::TrimmedView(inner.substr(space + 1)));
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
  std::u16string_view plainInner;
  if (const std::optional<TagKind> kind = ParsePlainTag(tagText, plainInner)) {
    inner.assign(plainInner);
    return *kind;
  }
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

// The same answer as the walk of ParseTag, which handles the rest.
std::optional<CXmlDocument::TagKind> CXmlDocument::ParsePlainTag(std::u16string_view tagText,
                                                                 std::u16string_view& inner) {
  if (tagText.size() < 2 || tagText.front() != u'<' || tagText.back() != u'>') return std::nullopt;
  std::u16string_view body = tagText.substr(1, tagText.size() - 2);
  for (const char16_t ch : body) {
    if (ch == u'<' || ch == u'>') return std::nullopt;
  }
  inner = {};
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
  inner = body;
  return kind;
}

int CXmlDocument::Load(const CString& path) {
  CString content;
  if (!ReadDocumentText(path, content)) return 0;
  std::u16string& characters = content.Str();
  characters.erase(std::remove_if(characters.begin(), characters.end(),
                                  [](char16_t ch) { return ch == u'\n' || ch == u'\r' || ch == u'\t'; }),
                   characters.end());
  return Parse(std::move(content));
}

CXmlElement* CXmlDocument::AddElement(CXmlElement* parentElement, const CString& elementName,
                                      const char16_t* elementValue, const char16_t* elementAttributeText) {
  if (!parentElement) return nullptr;
  CXmlElement* element = parentElement->AppendUnlinkedChild();
  element->name.Refer(element->Keep(CString::TrimmedView(elementName.View())));
  if (elementValue) element->value.Refer(element->Keep(EncodeEntities(CString(elementValue), 0).View()));
  if (elementAttributeText) {
    element->attributeText.Refer(element->Keep(elementAttributeText));
    element->ReadAttributes();
  }
  return element;
}
