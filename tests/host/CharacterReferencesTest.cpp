// The character references zvhost reads: numeric ones in HTML and XML texts, and the XML text
// of a site structure read as the characters it stands for.

#include <gtest/gtest.h>

#include <string>

#include "host/base/CharacterReferences.h"

namespace {

// The number is the text between "&#" and ";". 1114111 is 0x10FFFF, the last code point, so one
// more is refused, and a number too large for 32 bits must be refused rather than wrap round to a
// valid code.
TEST(CharacterReferencesTest, ANumericReferenceNamesItsCodePointInDecimalOrHexadecimal) {
  const struct {
    const char16_t* number;
    std::optional<char32_t> code;
  } cases[] = {
      {u"65", U'A'},
      {u"x41", U'A'},
      {u"X41", U'A'},
      {u"xe9", 0xE9},
      {u"128512", 0x1F600},
      {u"x1F600", 0x1F600},
      {u"0000065", U'A'},
      {u"1114111", 0x10FFFF},
      {u"1114112", std::nullopt},
      {u"x110000", std::nullopt},
      {u"99999999999999", std::nullopt},
      {u"", std::nullopt},
      {u"x", std::nullopt},
      {u"6a", std::nullopt},
      {u"xg", std::nullopt},
      {u"-1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumericReferenceCode(c.number), c.code) << CString(c.number).ToUtf8();
}

// Names are case-sensitive, so "&AMP;" stays. In "&&amp;;" the first ampersand starts no reference
// and is kept, "&amp;" becomes "&", and the last semicolon is plain text.
TEST(CharacterReferencesTest, XmlTextReadsTheReferencesOfXmlAndKeepsEverythingElseAsWritten) {
  const struct {
    const char16_t* xml;
    std::u16string text;
  } cases[] = {
      {u"Q&amp;A", u"Q&A"},
      {u"&quot;Press&quot; &apos;26 &lt;b&gt;", u"\"Press\" '26 <b>"},
      {u"./q&amp;a.html?x=1&#38;y=2&#x26;z=3", u"./q&a.html?x=1&y=2&z=3"},
      {u"Caf&#233; &#x1F600;", u"Caf\u00e9 \U0001F600"},
      // Not references of XML: kept as written.
      {u"&nbsp;&eacute;&AMP;&unknown;", u"&nbsp;&eacute;&AMP;&unknown;"},
      {u"&#0;&#xD800;&#1114112;&#;&#x;", u"&#0;&#xD800;&#1114112;&#;&#x;"},
      {u"R&D, a & b", u"R&D, a & b"},
      {u"&amp", u"&amp"},
      {u"&&amp;;", u"&&;"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeXmlReferences(CString(c.xml)).Str(), c.text) << CString(c.xml).ToUtf8();
  }
}

TEST(CharacterReferencesTest, ManyAmpersandsWithoutASemicolonAreReadInOnePass) {
  // The only semicolon stands at the very end. Searching for it afresh from each ampersand would
  // take about 20 billion steps; the check itself compares just the result, so such a slowdown
  // would show as a very long run.
  const CString text(std::u16string(200000, u'&') + u"&amp;");
  EXPECT_EQ(DecodeXmlReferences(text).Str(), std::u16string(200000, u'&') + u"&");
}

}  // namespace
