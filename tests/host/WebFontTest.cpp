// The web fonts of a published site: the characters its pages show, the font cut down to
// them, and the WOFF2 file that carries it.

#include <gtest/gtest.h>

#include <algorithm>

#include <hb.h>

#include <memory>
#include <set>
#include <string>

#include "FontReading.h"
#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/publish/resources/CCharacterSet.h"
#include "host/publish/resources/FontAwesomeStyleSheet.h"
#include "host/publish/resources/FontSubset.h"
#include "host/publish/resources/HtmlCharacterReferences.h"
#include "host/publish/resources/WebFontFile.h"
#include "host/publish/resources/Woff2Encoder.h"
#include "platform/CString.h"

namespace {

using CodePoints = std::vector<char32_t>;

// Debian's fonts-dejavu-core, the demo's caption font.
const std::filesystem::path kDejaVuSansFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

unsigned GlyphCount(const std::string& sfnt) {
  hb_blob_t* blob =
      hb_blob_create(sfnt.data(), static_cast<unsigned>(sfnt.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  const unsigned count = hb_face_get_glyph_count(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return count;
}

// The result is compared as a vector, so the expected lists below stand in ascending code point
// order with no character twice.
CodePoints CharactersOfHtml(std::u16string_view html) {
  CCharacterSet set;
  set.AddHtml(html);
  return set.CodePoints();
}

TEST(CharacterSetTest, GathersTheCharactersOfATextAndThoseItsReferencesName) {
  const struct {
    std::u16string html;
    CodePoints characters;
  } cases[] = {
      {u"ba", {u'a', u'b'}},
      {u"&nbsp;", {u'&', u';', u'b', u'n', u'p', u's', 0xA0}},
      {u"&#233;", {u'#', u'&', u'2', u'3', u';', 0xE9}},
      {u"&#xe9;&#XE9;", {u'#', u'&', u'9', u';', u'E', u'X', u'e', u'x', 0xE9}},
      {u"&#x1F600;", {u'#', u'&', u'0', u'1', u'6', u';', u'F', u'x', 0x1F600}},
      // A character beyond the basic plane written as a surrogate pair.
      {u"\U0001F600", {0x1F600}},
      // What is no reference adds only its own characters.
      {u"&bogus;", {u'&', u';', u'b', u'g', u'o', u's', u'u'}},
      {u"&#1114112;", {u'#', u'&', u'1', u'2', u'4', u';'}},
      {u"&#;&#x;", {u'#', u'&', u';', u'x'}},
      // An old name without its ";" is read as browsers read it.
      {u"&nbsp", {u'&', u'b', u'n', u'p', u's', 0xA0}},
      {u"& amp;", {u' ', u'&', u';', u'a', u'm', u'p'}},
      // Past the first blocks of plain ASCII, as in a page.
      {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\u00e9aaaaaaaaaaaaaaaaaaaaaa&lt;\U0001F600a",
       {u'&', u';', u'<', u'a', u'l', u't', 0xE9, 0x1F600}},
      {u"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharactersOfHtml(c.html), c.characters) << CString(c.html).ToUtf8();
  }
}

// A long text of "&#" without a ";" near: each is looked at no further than a number reaches.
TEST(CharacterSetTest, ManyNumericReferencesWithoutASemicolonAreReadInOnePass) {
  std::u16string html;
  for (int i = 0; i < 200000; ++i) html += u"&#";
  EXPECT_EQ(CharactersOfHtml(html + u"&#233;"), (CodePoints{u'#', u'&', u'2', u'3', u';', 0xE9}));
}

// Each page's result carries only what the pages before it did not show.
TEST(CharacterSetTest, TellsWhichCharactersOfATextItDidNotHoldYet) {
  CCharacterSet set;
  CodePoints added;
  set.AddHtml(u"abc&amp;", &added);
  // Sorting keeps the test independent of the order in which AddHtml reports new characters.
  std::sort(added.begin(), added.end());
  EXPECT_EQ(added, (CodePoints{u'&', u';', u'a', u'b', u'c', u'm', u'p'}));
  added.clear();
  // The set already holds 'a', 'b', 'c', '&' and ';' from the first text, so only 'l', 't', the é
  // and the '<' that the reference names are new.
  set.AddHtml(u"cab\u00e9&lt;", &added);
  std::sort(added.begin(), added.end());
  EXPECT_EQ(added, (CodePoints{u'<', u'l', u't', 0xE9}));
}

// A page whose text used "&check;" got a caption font without U+2713: the host knew only the
// 253 names of HTML 4.01, not HTML's whole set.
TEST(CharacterSetTest, ReadsEveryNamedReferenceOfHtmlAsHtmlDoes) {
  EXPECT_EQ(HtmlNamedReferences().size(), 2231u);
  const struct {
    std::u16string text;  // what follows the "&"
    std::u32string characters;
  } cases[] = {
      {u"nbsp;", U"\u00A0"},
      {u"amp;", U"&"},
      {u"check; done", U"\u2713"},
      {u"NotEqualTilde;", U"\u2242\u0338"},
      {u"CounterClockwiseContourIntegral;", U"\u2233"},
      {u"fjlig;", U"fj"},
      // The old names go without their ";", and the longest one the letters begin with counts.
      {u"copy 2024", U"\u00A9"},
      {u"notit;", U"\u00AC"},
      {u"ampx", U"&"},
      {u"check", U""},  // a new name needs its ";"
      {u"NBSP;", U""},
      {u"nbs;", U""},
      {u";", U""},
      {u"", U""},
  };
  for (const auto& c : cases) {
    const HtmlNamedReference* named = NamedReferenceAt(c.text);
    std::u32string characters;
    if (named != nullptr)
      characters = named->second ? std::u32string{named->first, named->second} : std::u32string{named->first};
    EXPECT_EQ(characters, c.characters) << std::string(c.text.begin(), c.text.end());
  }

  CCharacterSet set;
  std::vector<char32_t> added;
  set.AddHtml(u"&check;&NotEqualTilde;&copy&#x1F600;", &added);
  for (const char32_t character :
       {char32_t{0x2713}, char32_t{0x2242}, char32_t{0x338}, char32_t{0xA9}, char32_t{0x1F600}})
    EXPECT_TRUE(set.Contains(character)) << std::hex << static_cast<std::uint32_t>(character);
}

TEST(FontSubsetTest, KeepsExactlyTheRequestedCharactersThatTheFontHas) {
  const std::string font = ReadWholeFile(kDejaVuSansFontFile);
  // U+E000 is a private character that DejaVu Sans does not draw.
  const std::string subset = SubsetFont(font, {u'A', u'b', 0xA0, 0x3A9, 0xE000}, "DejaVu Sans");
  EXPECT_EQ(MappedCharacters(subset), (std::set<char32_t>{u'A', u'b', 0xA0, 0x3A9}));
  EXPECT_LT(GlyphCount(subset), 10u);
  EXPECT_LT(subset.size() * 20, font.size());
  EXPECT_EQ(SubsetFont(font, {u'A', u'b', 0xA0, 0x3A9}, "DejaVu Sans"), subset)
      << "the same characters, the same bytes";
}

TEST(FontSubsetTest, RefusesWhatIsNoFont) {
  EXPECT_THROW(SubsetFont("not a font at all", {u'A'}, "x.ttf"), CHostError);
  EXPECT_THROW(SubsetFont("", {u'A'}, "x.ttf"), CHostError);
}

// Encodes a small subset and decodes it again, then compares characters, glyph count and table
// tags. The table contents are not compared, because WOFF2 may store glyf and loca in a
// transformed form and rebuild them differently.
TEST(Woff2EncoderTest, DecodesToTheSameFontInFewerBytes) {
  const std::string sfnt = SubsetFont(ReadWholeFile(kDejaVuSansFontFile), {u'H', u'e', u'l', u'o'}, "DejaVu Sans");
  const std::string woff2 = EncodeWoff2(sfnt, "DejaVu Sans");
  // A WOFF2 header starts with four signature bytes followed by the flavour, which repeats the
  // first four bytes of the original font.
  EXPECT_EQ(woff2.substr(0, 8), "wOF2" + sfnt.substr(0, 4)) << "the signature, then the font's flavour";
  EXPECT_LT(woff2.size(), sfnt.size());
  const std::string decoded = DecodeWoff2(woff2);
  EXPECT_EQ(MappedCharacters(decoded), MappedCharacters(sfnt));
  EXPECT_EQ(GlyphCount(decoded), GlyphCount(sfnt));
  std::set<std::string> tags;
  std::set<std::string> decodedTags;
  for (const auto& [tag, bytes] : SfntTables(sfnt)) tags.insert(tag);
  for (const auto& [tag, bytes] : SfntTables(decoded)) decodedTags.insert(tag);
  EXPECT_EQ(decodedTags, tags);
  EXPECT_EQ(EncodeWoff2(sfnt, "DejaVu Sans"), woff2) << "the same font, the same bytes";
}

TEST(Woff2EncoderTest, RefusesWhatIsNoSingleFont) {
  const std::string font = SubsetFont(ReadWholeFile(kDejaVuSansFontFile), {u'A'}, "DejaVu Sans");
  std::string outOfBounds = font;
  // The sfnt header takes 12 bytes, and a table record holds a 4-byte tag and a 4-byte checksum
  // before its offset. Byte 20 is therefore the top byte of the first big-endian offset, which
  // becomes at least 0x7F000000.
  outOfBounds[12 + 8] = '\x7F';  // the first table's offset far beyond the file
  // Among the refused inputs are a collection signature, a font cut at 20 bytes, inside its first
  // table record (bytes 12 to 27), a glyf table without loca, and a font with no tables. The zero
  // bytes are built with an explicit length, since a plain literal would end at the first one.
  const std::string cases[] = {
      "",
      "wOF2 and more bytes than a header",
      std::string("ttcf") + std::string(40, '\0'),
      font.substr(0, 20),
      outOfBounds,
      SfntOf({{"head", std::string(54, '\0')}, {"glyf", "g"}}),
      SfntOf({}),
  };
  for (const std::string& bytes : cases) {
    // PrintToString escapes unprintable bytes, and 16 of them are enough to tell the cases apart.
    EXPECT_THROW(EncodeWoff2(bytes, "bad.ttf"), CHostError) << testing::PrintToString(bytes.substr(0, 16));
  }
  // The intact font must still encode, which ties the refusal of outOfBounds to its one changed
  // byte.
  EXPECT_NO_THROW(EncodeWoff2(font, "good.ttf"));
}

TEST(WebFontFileTest, FontFilesBecomeSubsetWoff2AndWebFontsStayAsTheyAre) {
  // The extension is recognised whatever its case. "Caption.OTF" becomes "Caption.woff2", while
  // "Caption.WOFF" keeps its name as written and only its format is given in lower case.
  const struct {
    const char* source;
    const char* name;
    const char* format;
    bool subset;
  } cases[] = {
      {"/fonts/DejaVuSans.ttf", "DejaVuSans.woff2", "woff2", true},
      {"/fonts/Caption.OTF", "Caption.woff2", "woff2", true},
      {"/fonts/Caption.woff2", "Caption.woff2", "woff2", false},
      {"/fonts/Caption.WOFF", "Caption.WOFF", "woff", false},
  };
  for (const auto& c : cases) {
    const WebFontFile file = WebFontFileOf(c.source);
    EXPECT_EQ(file.name, c.name) << c.source;
    EXPECT_EQ(file.format, c.format) << c.source;
    EXPECT_EQ(file.subset, c.subset) << c.source;
  }
  EXPECT_THROW(WebFontFileOf("/fonts/readme.txt"), CHostError);
}

TEST(WebFontFileTest, ASubsetHoldsThePagesCharactersAndThePrintableAscii) {
  CCharacterSet characters;
  characters.AddHtml(u"Ω&nbsp;");
  const std::string font =
      DecodeWoff2(WebFontBytes(kDejaVuSansFontFile, WebFontFileOf(kDejaVuSansFontFile), characters));
  std::set<char32_t> expected = {0x3A9, 0xA0};
  for (char32_t ch = u' '; ch <= u'~'; ++ch) expected.insert(ch);
  EXPECT_EQ(MappedCharacters(font), expected);
}

TEST(FontAwesomeStyleSheetTest, TheFontRuleNamesTheWoff2FirstAndKeepsIconsInvisibleWhileTheyLoad) {
  const std::string sheet =
      "/* head */\n@font-face {\n  font-family: 'FontAwesome';\n  src: url('x.eot');\n}\n.fa {\n}\n";
  EXPECT_EQ(RewriteFontAwesomeStyleSheet(sheet, "f.woff2", "f.ttf"),
            "/* head */\n@font-face {\n"
            "  font-family: 'FontAwesome';\n"
            "  src: url('f.woff2') format('woff2'), url('f.ttf') format('truetype');\n"
            "  font-weight: normal;\n"
            "  font-style: normal;\n"
            "  font-display: block;\n"
            "}\n.fa {\n}\n");
  EXPECT_EQ(RewriteFontAwesomeStyleSheet(".fa {\n}\n", "f.woff2", "f.ttf"), std::nullopt);
}

}  // namespace
