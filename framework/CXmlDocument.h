#pragma once
// A small, forgiving XML reader: splits text at "<" and ">" into tags and text runs and builds
// an element tree; character references stay as written until a caller decodes them. The same
// tree also holds JSON documents. The tree lives in the document's arena, and its texts are
// read in place from the text given to Parse or from the arena.

#include <optional>
#include <string>
#include <string_view>

#include "framework/CXmlArena.h"
#include "framework/CXmlElement.h"
#include "platform/CString.h"

class CXmlDocument {
  // First, so that the root can take its memory from it.
  CXmlArena arena_;

 public:
  // What ParseTag makes of the text between "<" and ">".
  enum TagKind { kTagIgnored = -1, kTagStart = 0, kTagEnd = 1, kTagEmpty = 2 };
  // Bit of EncodeEntities' flags: quotes are escaped too, for attribute values.
  static constexpr int kEncodeQuotes = 1;
  // Deeper documents are refused, as records nested deeper are: no site structure or font
  // nests so deep, and text of stray ">" would nest one level per character.
  static constexpr int kMaxNesting = 1000;

  CXmlDocument();
  CXmlDocument(const CXmlDocument&) = delete;
  CXmlDocument& operator=(const CXmlDocument&) = delete;
  virtual ~CXmlDocument();

  // Empties the tree; current goes back to the root.
  void Clear();
  // Replaces the tree by the one read from the text, which it keeps; ill-formed text is read
  // as far as it goes. 0, with an empty tree, for text nesting elements deeper than
  // kMaxNesting; 1 otherwise.
  int Parse(CString xml);
  // Parses a UTF-8 file with its line breaks and tabs removed; 0, with the tree kept, when the
  // file cannot be read.
  int Load(const CString& path);

  // Reads a JSON text into the tree (see JsonResult.h for the answers).
  int ParseJSON(const CString& json);
  // Reads a UTF-8 JSON file; kJsonInvalid, with the tree kept, when the file cannot be read.
  int LoadJSON(const CString& path);

  // Appends a child (without a parent link) named name trimmed; value is stored escaped.
  CXmlElement* AddElement(CXmlElement* parentElement, const CString& elementName,
                          const char16_t* elementValue = nullptr, const char16_t* elementAttributeText = nullptr);

  static CString EncodeEntities(const CString& plain, int flags);
  static CString DecodeEntities(const CString& encoded);
  // Classifies tagText ("<...>") and copies the tag's inner text into inner.
  static TagKind ParseTag(std::u16string_view tagText, std::u16string& inner);

  // The text last given to Parse. The tree's texts are read from it in place: it stays as
  // Parse left it for as long as the tree is read.
  CString text;
  CXmlElement root;
  CXmlElement* current = nullptr;

 private:
  // False when the tag would nest an element deeper than kMaxNesting.
  bool ApplyTag(std::u16string_view tagText);
  // current goes back to its parent when it has one.
  void GoUp();
  // The inner text of the usual tag, "<" at the start, ">" at the end and neither between, as
  // part of tagText; nothing for any other tag.
  static std::optional<TagKind> ParsePlainTag(std::u16string_view tagText, std::u16string_view& inner);
  int ReadJSON(CString json);
  class JsonTreeBuilder;
  void BuildJSONTree(const class JsonTokenizer& tokens, std::u16string_view json);

  // The text of the JSON document last read, which its tree's texts are read from.
  CString jsonText_;
  // The inner text of a tag that is not read in place, reused from one such tag to the next.
  std::u16string tagInner_;
  // Levels between current and the root while parsing.
  int depth_ = 0;
};
