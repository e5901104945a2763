#include "framework/CXmlDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "AllocationCount.h"
#include "ElementTreeText.h"
#include "tests/support/TemporaryFolder.h"

namespace {

std::u16string Decimal(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

// DescribeTree writes an element as its name, the attributes in square brackets, the value after =
// and the children in braces, leaving out what is empty. An empty document therefore gives an
// empty string.
std::string ParsedTree(const char16_t* xml) {
  CXmlDocument document;
  EXPECT_EQ(document.Parse(xml), 1);
  return DescribeTree(document.root);
}

}  // namespace

TEST(XmlDocumentTest, FirstTagDescribesTheRootWithItsAttributesAndText) {
  CXmlDocument document;
  document.Parse(u"<a x=\"1\" y=\"2\">t</a>");
  EXPECT_EQ(document.root.name, u"a");
  EXPECT_EQ(document.root.attributeText, u"x=\"1\" y=\"2\"");
  EXPECT_EQ(document.root.GetAttribute(u"x"), u"1");
  EXPECT_EQ(document.root.GetAttribute(u"y"), u"2");
  EXPECT_EQ(document.root.GetAttribute(u"X"), u"");
  EXPECT_EQ(document.root.value, u"t");
  EXPECT_EQ(document.text, u"<a x=\"1\" y=\"2\">t</a>");
}

TEST(XmlDocumentTest, BuildsTreesAsTheTagsNestIncludingIllFormedInput) {
  struct Case {
    const char16_t* xml;
    const char* tree;
  };
  // In the first case b is empty and leaves current at a; c becomes current and takes u; its end
  // tag leads back to a, which takes v. Names in end tags are not compared, and an end tag moves
  // up no further than the root. Text with no tag behind it is dropped, like the t after c. A tab
  // does not end a name, and a slash makes a tag empty only directly before the closing bracket.
  const Case cases[] = {
      {u"<a><b/><c>u</c>v</a>", "a=\"v\"{b,c=\"u\"}"},
      // Only the last run before a child tag or the end tag is kept.
      {u"<a>one<b/>two<c/>three</a>", "a=\"three\"{b,c}"},
      {u"<a>one<b/>two</a>", "a=\"two\"{b}"},
      {u"<a>  padded \t</a>", "a=\"padded\""},
      // After the end tag of the root, current stays at the root.
      {u"<a></a><b/>", "a{b}"},
      {u"<a></b></c><d/>", "a{d}"},
      {u"<a><b><c>t", "a{b{c}}"},
      {u"<a>x</a>trailing", "a=\"x\""},
      {u"leading<a>x</a>", "a=\"x\""},
      // A stray ">" closes a nameless tag.
      {u"<a>1 > 0</a>", "a{=\"1  0\"}"},
      {u"<a x='1' y=\"2\">", "a[x='1' y=\"2\"]"},
      {u"<a\t/>", "a\t"},
      {u"<a/ ><b/>", "a/{b}"},
      {u"<page   name=\"x\"  />", "page[name=\"x\"]"},
      {u"", ""},
      // Declarations, comments and processing instructions leave no element; what follows
      // them up to the next tag is a text run.
      {u"<?xml version=\"1.0\"?>\r\n<!-- pages -->\r\n<site>\r\n<!-- one -->\r\n<page name=\"p\"/>\r\n</site>",
       "site{page[name=\"p\"]}"},
      {u"<a>t<!-- c -->u</a>", "a=\"u\""},
      {u"<!DOCTYPE x><a/>", "a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParsedTree(c.xml), c.tree) << CString(c.xml).ToUtf8();
  }
}

TEST(XmlDocumentTest, ParentLinksLeadBackToTheRoot) {
  CXmlDocument document;
  document.Parse(u"<a><b><c/></b></a>");
  const CXmlElement* c = document.root.children[0]->children[0].get();
  EXPECT_EQ(c->parent, document.root.children[0].get());
  EXPECT_EQ(c->parent->parent, &document.root);
  EXPECT_EQ(document.root.parent, nullptr);
  EXPECT_EQ(document.current, &document.root);
}

TEST(XmlDocumentTest, ClassifiesTagsAndCopiesTheirInnerText) {
  struct Case {
    const char16_t* tag;
    CXmlDocument::TagKind kind;
    const char16_t* inner;
  };
  // In </> the slash first makes an end tag and then, standing before the closing bracket, an
  // empty one. A space between slash and bracket keeps a start tag with the slash in its text. In
  // <a<!b> the walk stops at the !, with the first a already copied.
  const Case cases[] = {
      {u"<a x=\"1\">", CXmlDocument::kTagStart, u"a x=\"1\""},
      {u"</a>", CXmlDocument::kTagEnd, u"a"},
      {u"<br/>", CXmlDocument::kTagEmpty, u"br"},
      {u"</>", CXmlDocument::kTagEmpty, u""},
      {u"</a/>", CXmlDocument::kTagEmpty, u"a"},
      {u"<a / >", CXmlDocument::kTagStart, u"a / "},
      {u"<>", CXmlDocument::kTagStart, u""},
      {u"<!-- c -->", CXmlDocument::kTagIgnored, u""},
      {u"<?xml?>", CXmlDocument::kTagIgnored, u""},
      {u"<a<!b>", CXmlDocument::kTagIgnored, u"a"},
      {u"<a<b>", CXmlDocument::kTagStart, u"ab"},
      {u">", CXmlDocument::kTagStart, u""},
      {u"", CXmlDocument::kTagIgnored, u""},
  };
  for (const Case& c : cases) {
    std::u16string inner;
    EXPECT_EQ(CXmlDocument::ParseTag(c.tag, inner), c.kind) << CString(c.tag).ToUtf8();
    EXPECT_EQ(CString(inner), c.inner) << CString(c.tag).ToUtf8();
  }
}

namespace {

// The tag classification as defined: one walk over the characters, remembering the previous one.
CXmlDocument::TagKind ReferenceParseTag(std::u16string_view tagText, std::u16string& inner) {
  inner.clear();
  if (tagText.empty()) return CXmlDocument::kTagIgnored;
  CXmlDocument::TagKind kind = CXmlDocument::kTagStart;
  // Any character but < and / would do here, so that the first character of the tag is not taken
  // for one that follows a bracket or slash.
  char16_t previous = u'0';
  for (const char16_t ch : tagText) {
    const bool copied = ch != u'<' && ch != u'>';
    // For <br/> the b, r and slash are copied, then the closing bracket after the slash removes it
    // again and leaves br as an empty tag. The slash of an end tag is not copied. That is why
    // inner can be empty in the second branch, where pop_back would be undefined.
    if (previous == u'<') {
      if (ch == u'!' || ch == u'?') return CXmlDocument::kTagIgnored;
      if (ch == u'/') {
        kind = CXmlDocument::kTagEnd;
      } else if (copied) {
        inner.push_back(ch);
      }
    } else if (previous == u'/' && ch == u'>') {
      if (!inner.empty()) inner.pop_back();
      kind = CXmlDocument::kTagEmpty;
    } else if (copied) {
      inner.push_back(ch);
    }
    previous = ch;
  }
  return kind;
}

}  // namespace

TEST(XmlDocumentTest, ClassifiesArbitraryTagsAsTheCharacterWalkDoes) {
  const std::u16string alphabet = u"<>/!?a =\"";
  // A fixed seed with mt19937 and plain remainders repeats the same tags in each run, so a failure
  // can be reproduced. About a quarter of the tags lack the opening bracket and a quarter the
  // closing one; between them stand 0 to 7 characters.
  std::mt19937 random(20241222);
  for (int round = 0; round < 50000; ++round) {
    std::u16string tag;
    if (random() % 4 != 0) tag += u'<';
    const int length = static_cast<int>(random() % 8);
    for (int i = 0; i < length; ++i) tag += alphabet[random() % alphabet.size()];
    if (random() % 4 != 0) tag += u'>';
    std::u16string expected;
    std::u16string inner;
    EXPECT_EQ(CXmlDocument::ParseTag(tag, inner), ReferenceParseTag(tag, expected)) << CString(tag).ToUtf8();
    EXPECT_EQ(inner, expected) << CString(tag).ToUtf8();
  }
}

TEST(XmlDocumentTest, ReadsAttributeValuesBetweenDoubleQuotesOnly) {
  struct Case {
    const char16_t* xml;
    const char16_t* attribute;
    const char16_t* value;
  };
  // A value is what stands between the next two double quotes. In the first case that is 2, and it
  // goes to x, the first name, while y reads as empty. Of two equal names the last wins, and &amp;
  // stays encoded.
  const Case cases[] = {
      {u"<a x='1' y=\"2\">", u"x", u"2"},
      {u"<a x='1' y=\"2\">", u"y", u""},
      {u"<a t=\"&amp;\">", u"t", u"&amp;"},
      {u"<a x=\"1\" x=\"2\">", u"x", u"2"},
      {u"<a  spaced  =  \"v w\" >", u"spaced", u"v w"},
      {u"<a x=\"a=b\" y=\"c\">", u"y", u"c"},
      // An unterminated value keeps the rest of the tag; a name without a quoted value is kept empty.
      {u"<a x=\"1 y=2>", u"x", u"1 y=2"},
      {u"<a x=1>", u"x", u""},
  };
  for (const Case& c : cases) {
    CXmlDocument document;
    document.Parse(c.xml);
    EXPECT_EQ(document.root.GetAttribute(c.attribute), c.value) << CString(c.xml).ToUtf8();
  }
  CXmlDocument unquoted;
  unquoted.Parse(u"<a x=1 y=2>");
  // GetAttribute gives an empty text for a missing attribute as well as for an empty one, so the
  // count is needed to show that a single entry is left.
  EXPECT_EQ(unquoted.root.attributes.GetCount(), 1);
}

// Attributes are kept one per name in ascending order, the value read last winning, as storing
// them one by one in a map keeps them; a root described again by a later tag adds to its own.
TEST(XmlDocumentTest, KeepsOneValuePerAttributeNameTheLastReadWinning) {
  std::u16string many = u"<a";
  for (int i = 0; i < 45; ++i) many += u" k" + Decimal(i % 30) + u"=\"" + Decimal(i) + u"\"";
  CXmlDocument document;
  document.Parse(CString(many + u">"));
  EXPECT_EQ(document.root.attributes.GetCount(), 30);
  EXPECT_EQ(document.root.GetAttribute(u"k0"), u"30");
  EXPECT_EQ(document.root.GetAttribute(u"k14"), u"44");
  EXPECT_EQ(document.root.GetAttribute(u"k15"), u"15");
  std::u16string order;
  for (const auto& [attributeName, attributeValue] : document.root.attributes)
    order += std::u16string(attributeName) + u";";
  EXPECT_EQ(order.substr(0, 20), u"k0;k1;k10;k11;k12;k1");

  document.Parse(u"< x=\"1\" z=\"0\"><b y=\"2\" x=\"3\">");
  EXPECT_EQ(document.root.name, u"b");
  EXPECT_EQ(document.root.attributeText, u"y=\"2\" x=\"3\"");
  EXPECT_EQ(document.root.attributes.GetCount(), 3);
  EXPECT_EQ(document.root.GetAttribute(u"x"), u"3");
  EXPECT_EQ(document.root.GetAttribute(u"z"), u"0");
}

// A tag that is not read in place (a "<" inside it) is copied out through one buffer shared by
// all tags; the element keeps its texts when the next such tag reuses the buffer.
TEST(XmlDocumentTest, KeepsTheTextsOfTagsCopiedOutOneAfterAnother) {
  CXmlDocument document;
  document.Parse(u"<a <b x=\"1\">t<c <d y=\"2\"/></a>");
  EXPECT_EQ(document.root.name, u"a");
  EXPECT_EQ(document.root.attributeText, u"b x=\"1\"");
  EXPECT_EQ(document.root.GetAttribute(u"b x"), u"1");
  ASSERT_EQ(document.root.children.size(), 1u);
  const CXmlElement& c = *document.root.children[0];
  EXPECT_EQ(c.name, u"c");
  EXPECT_EQ(c.GetAttribute(u"d y"), u"2");
}

// The elements, their lists and texts come from a few large blocks, made and given back at
// once, not from one allocation or more for each element.
TEST(XmlDocumentTest, BuildsLargeTreesFromAFewAllocations) {
  if (!AllocationCount::IsCounted()) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
  std::u16string xml = u"<site>";
  for (int i = 0; i < 10000; ++i) xml += u"<page name=\"page number " + Decimal(i) + u"\" url=\"./p.html\"/>";
  xml += u"</site>";
  const CString text(xml);
  CXmlDocument document;
  {
    const AllocationCount count;
    document.Parse(text);
    EXPECT_LT(count.Made(), 100u);
  }
  ASSERT_EQ(document.root.children.size(), 10000u);
  EXPECT_EQ(document.root.children[9999]->GetAttribute(u"name"), u"page number 9999");

  CXmlDocument json;
  std::u16string map = u"{\"icons\": {";
  for (int i = 0; i < 10000; ++i) map += u"\"e" + Decimal(i) + u"\": {\"name\": \"icon name\"},";
  map += u"\"f\": 1}}";
  const CString mapText(map);
  const AllocationCount count;
  json.ParseJSON(mapText);
  EXPECT_LT(count.Made(), 100u);
  EXPECT_EQ(json.root.children[0]->children.size(), 10001u);
}

TEST(XmlDocumentTest, KeepsReferencesRawUntilTheValueIsAskedFor) {
  CXmlDocument document;
  document.Parse(u"<a>x &amp; y</a>");
  EXPECT_EQ(document.root.value, u"x &amp; y");
  EXPECT_EQ(document.root.GetValue(), u"x & y");
}

TEST(XmlDocumentTest, DecodesNamedAndDecimalReferences) {
  struct Case {
    const char16_t* encoded;
    std::u16string decoded;
  };
  const Case cases[] = {
      {u"&#65;&#x42;&unknown;", u"A&unknown;"},
      {u"a&", u"a&"},
      {u"&", u"&"},
      {u"&AMP;&Lt;&gT;&QUOT;&Apos;&NBSP;", u"&<>\"' "},
      {u"&amp;amp;", u"&amp;"},
      {u"&#65abc;z", u"Az"},
      {u"&#65", u"A"},
      {u"&#x41", u""},
      {u"&#;z", u"z"},
      {u"&#233;t&#233;", u"\u00e9t\u00e9"},
      // A code point beyond the basic plane reads as its surrogate pair; numbers beyond the
      // last code point keep their low 16 bits.
      {u"&#70000;", u"\U00011170"},
      {u"&#128075;!", u"\U0001F44B!"},
      {u"&#65536;&#1114111;", u"\U00010000\U0010FFFF"},
      {u"&#1114113;", u"\u0001"},
      {u"&#55357;&#56395;", u"\U0001F44B"},
      {u"&#99999999999;", u"\uffff"},
      {u"&am;", u"&am;"},
      {u"no references", u"no references"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CXmlDocument::DecodeEntities(c.encoded).Str(), c.decoded) << CString(c.encoded).ToUtf8();
  }
}

TEST(XmlDocumentTest, EncodesMarkupCharactersAndEveryCharacterBeyondAscii) {
  struct Case {
    std::u16string plain;
    int flags;
    const char16_t* encoded;
  };
  const Case cases[] = {
      {u"<\u00e9>", 0, u"&lt;&#233;&gt;"},
      {u"'", 1, u"&apos;"},
      {u"'\"", 0, u"'\""},
      {u"\"a\" & 'b'", CXmlDocument::kEncodeQuotes, u"&quot;a&quot; &amp; &apos;b&apos;"},
      // One reference per character: a surrogate pair is one, a lone surrogate stays a unit.
      {u"\U0001F3E0", 0, u"&#127968;"},
      {u"a\U0001F44Bb\U00010000\U0010FFFF", 0, u"a&#128075;b&#65536;&#1114111;"},
      {std::u16string{u'\xD83D'}, 0, u"&#55357;"},
      {std::u16string{u'\xDC4B', u'\xD83D'}, 0, u"&#56395;&#55357;"},
      {std::u16string{u'\xD83D', u'x', u'\xD83D', u'\xD83D', u'\xDC4B'}, 0, u"&#55357;x&#55357;&#128075;"},
      {u"\u007f\u0080", 0, u"\u007f&#128;"},
      {u"", 0, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CXmlDocument::EncodeEntities(CString(c.plain), c.flags), c.encoded);
  }
  for (const CString& caption :
       {CString(u"Caf\u00e9 & <Bar>"), CString(u"\U0001F44B \u0645\u0631\u062D\u0628\u0627")}) {
    EXPECT_EQ(CXmlDocument::DecodeEntities(CXmlDocument::EncodeEntities(caption, 1)), caption);
  }
}

TEST(XmlDocumentTest, WalksChildrenWithACursorInTheParent) {
  CXmlDocument document;
  document.Parse(u"<a><b/><c/></a>");
  CXmlElement& root = document.root;
  // The cursor lives in the parent, so GetNextChild gives null until GetFirstChild has started a
  // walk, and again after the last child. Two walks over one parent at the same time would disturb
  // each other.
  EXPECT_EQ(root.GetNextChild(), nullptr);
  CXmlElement* first = root.GetFirstChild();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, u"b");
  EXPECT_EQ(root.GetNextChild()->name, u"c");
  EXPECT_EQ(root.GetNextChild(), nullptr);
  EXPECT_EQ(root.GetNextChild(), nullptr);
  EXPECT_EQ(root.GetFirstChild()->name, u"b");
  EXPECT_EQ(first->GetFirstChild(), nullptr);
}

TEST(XmlDocumentTest, ReplacesTheWholeTreeOnEveryParse) {
  CXmlDocument document;
  document.Parse(u"<a x=\"1\"><b/>t</a>");
  document.Parse(u"<c y=\"2\"/>");
  EXPECT_EQ(DescribeTree(document.root), "c[y=\"2\"]");
  // Root attributes of the previous document do not leak into the new one.
  EXPECT_EQ(document.root.GetAttribute(u"x"), u"");
  EXPECT_EQ(document.root.GetAttribute(u"y"), u"2");
  document.Parse(u"");
  EXPECT_EQ(DescribeTree(document.root), "");
  EXPECT_TRUE(document.root.attributes.IsEmpty());
}

TEST(XmlDocumentTest, ClearEmptiesTheRootAndItsCursor) {
  CXmlDocument document;
  document.Parse(u"<a k=\"v\">t<b/><c/></a>");
  // The cursor and current are both moved first, because Clear destroys the elements they refer to
  // and has to reset them.
  document.root.GetFirstChild();
  document.current = document.root.children[0].get();
  document.Clear();
  EXPECT_EQ(DescribeTree(document.root), "");
  EXPECT_EQ(document.current, &document.root);
  EXPECT_EQ(document.root.GetNextChild(), nullptr);
}

TEST(XmlDocumentTest, AddElementAppendsAnUnlinkedChildWithEscapedValue) {
  CXmlDocument document;
  // AddElement trims the name and encodes the value, and GetValue decodes it again. Unlike Parse
  // it sets no parent link. The returned element belongs to the children of its parent; with a
  // null parent the result is null.
  CXmlElement* added = document.AddElement(&document.root, u"  item ", u"a<b", u"k=\"v\"");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->name, u"item");
  EXPECT_EQ(added->value, u"a&lt;b");
  EXPECT_EQ(added->GetValue(), u"a<b");
  EXPECT_EQ(added->GetAttribute(u"k"), u"v");
  EXPECT_EQ(added->parent, nullptr);
  ASSERT_EQ(document.root.children.size(), 1u);
  EXPECT_EQ(document.root.children[0].get(), added);
  CXmlElement* bare = document.AddElement(added, u"bare");
  EXPECT_EQ(bare->value, u"");
  EXPECT_EQ(bare->attributeText, u"");
  EXPECT_EQ(document.AddElement(nullptr, u"orphan"), nullptr);
}

// Text of stray ">" nests one level per character: such a document is refused, as a record
// nested too deep is; one at the limit is read, and every tree is destroyed without recursion.
TEST(XmlDocumentTest, ReadsNestingUpToTheLimitAndRefusesDeeperText) {
  const auto nested = [](int depth) {
    std::u16string xml;
    for (int i = 0; i < depth; ++i) xml += u"<a>";
    for (int i = 0; i < depth; ++i) xml += u"</a>";
    return CString(xml);
  };
  CXmlDocument document;
  // The root itself is level 0.
  EXPECT_EQ(document.Parse(nested(CXmlDocument::kMaxNesting + 1)), 1);
  int depth = 0;
  for (const CXmlElement* element = &document.root; !element->children.empty(); element = element->children[0].get())
    ++depth;
  EXPECT_EQ(depth, CXmlDocument::kMaxNesting);
  EXPECT_EQ(document.current, &document.root);

  for (const CString& tooDeep : {nested(CXmlDocument::kMaxNesting + 2), nested(500000),
                                 CString(u"<site>" + std::u16string(500000, u'>') + u"</site>")}) {
    EXPECT_EQ(document.Parse(tooDeep), 0);
    EXPECT_TRUE(document.root.children.empty());
    EXPECT_TRUE(document.root.name.IsEmpty());
    EXPECT_EQ(document.current, &document.root);
    EXPECT_EQ(document.text, tooDeep);
  }
  // Flat text of the same length is no nesting at all.
  EXPECT_EQ(document.Parse(CString(u"<site>" + std::u16string(100000, u'x') + u"<a/><a/></site>")), 1);
  EXPECT_EQ(document.root.children.size(), 2u);
}

// A tree is destroyed without the call stack and without allocating: with too little memory
// left, making room to remember the way down failed in the middle of the destruction. Elements
// of a JSON document have no parent link.
TEST(XmlDocumentTest, DestroysTreesOfAnyDepthWithoutAllocating) {
  if (!AllocationCount::IsCounted()) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
  {
    // If the counter missed the allocations of this code, the zeros expected below would prove
    // nothing.
    const AllocationCount probe;
    CXmlDocument small;
    small.Parse(CString(u"<a/>"));
    ASSERT_GT(probe.Made(), 0u) << "the count sees the allocations of a parse";
  }
  auto document = std::make_unique<CXmlDocument>();
  CXmlElement* element = &document->root;
  // AddElement has no nesting limit, so this chain goes deeper than the texts Parse accepts.
  for (int i = 0; i < 500000; ++i) element = document->AddElement(element, u"a");
  EXPECT_EQ(element->parent, nullptr);
  {
    const AllocationCount count;
    document->Clear();
    EXPECT_EQ(count.Made(), 0u);
  }
  EXPECT_TRUE(document->root.children.empty());

  std::u16string xml;
  // The way down leads through the third child here, behind two siblings. The innermost b elements
  // stand exactly at the limit, and the missing end tags do not matter to Parse.
  for (int i = 0; i < CXmlDocument::kMaxNesting; ++i) xml += u"<a x=\"1\"><b/><b/>";
  ASSERT_EQ(document->Parse(CString(xml)), 1);
  const AllocationCount count;
  // The destructor runs here, while count is active, which is why the document is held by a
  // unique_ptr.
  document.reset();
  EXPECT_EQ(count.Made(), 0u);
}

TEST(XmlDocumentTest, LoadIgnoresLineBreaksAndTabs) {
  const TemporaryFolder folder("zv-xml");
  const CString windows =
      folder.Write("windows.xml",
                   "<?xml version=\"1.0\"?>\r\n<site>\r\n\t<folder name=\"F\">\r\n\t\t<page name=\"A\r\nB\" "
                   "url=\"./a.html\">te\txt</page>\r\n\t</folder>\r\n</site>\r\n");
  const CString flat = folder.Write("flat.xml",
                                    "<?xml version=\"1.0\"?><site><folder name=\"F\"><page name=\"AB\" "
                                    "url=\"./a.html\">text</page></folder></site>");
  CXmlDocument fromWindows;
  CXmlDocument fromFlat;
  EXPECT_EQ(fromWindows.Load(windows), 1);
  EXPECT_EQ(fromFlat.Load(flat), 1);
  EXPECT_EQ(DescribeTree(fromWindows.root), DescribeTree(fromFlat.root));
  EXPECT_EQ(DescribeTree(fromFlat.root), "site{folder[name=\"F\"]{page[name=\"AB\" url=\"./a.html\"]=\"text\"}}");
}

TEST(XmlDocumentTest, LoadReadsUtf8UpToTheFirstZeroByte) {
  const TemporaryFolder folder("zv-xml");
  CXmlDocument document;
  EXPECT_EQ(document.Load(folder.Write("utf8.xml", "<p name=\"Caf\xC3\xA9\"/>")), 1);
  EXPECT_EQ(document.root.GetAttribute(u"name"), u"Caf\u00e9");
  // The length 13 is 8 + 1 + 4 characters; without it the string would end at the zero byte and
  // the b tag would not reach the file.
  EXPECT_EQ(document.Load(folder.Write("zero.xml", std::string("<a>x</a>\0<b/>", 13))), 1);
  EXPECT_EQ(DescribeTree(document.root), "a=\"x\"");
  // Text that is not UTF-8 reads as an empty document.
  EXPECT_EQ(document.Load(folder.Write("latin1.xml", "<p name=\"Caf\xE9\"/>")), 1);
  // In UTF-8 the byte 0xE9 opens a sequence of three bytes, which the quote behind it breaks off.
  // Load still returns 1.
  EXPECT_EQ(DescribeTree(document.root), "");
}

TEST(XmlDocumentTest, LoadOfAMissingFileKeepsTheTree) {
  const TemporaryFolder folder("zv-xml");
  CXmlDocument document;
  document.Parse(u"<a><b/></a>");
  // A failed read leaves the old tree in place, whereas a Parse refused for its depth empties it.
  EXPECT_EQ(document.Load(folder.PathOf("missing.xml")), 0);
  EXPECT_EQ(DescribeTree(document.root), "a{b}");
}
