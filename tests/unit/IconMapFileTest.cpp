// The map reader, which keeps three levels of the JSON reader's walk, against the entries the
// whole element tree gives, for maps as icon tools write them and for every oddity the reader
// accepts; and the map's lookups against the fields of its entries' texts.

#include "orbalis/icons/IconMapFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbalis/icons/CIconMap.h"
#include "orbalis/icons/IconMapEntry.h"
#include "tests/support/IconMapOfTree.h"
#include "tests/support/TemporaryFolder.h"

namespace {

std::vector<CString> TextsOf(const CIconMapEntries& entries) {
  std::vector<CString> texts;
  for (std::size_t i = 0; i < entries.Size(); ++i) texts.push_back(entries.Entry(i));
  return texts;
}

TEST(IconMapFileTest, GivesTheEntriesThatTheWholeElementTreeGives) {
  const char16_t* const maps[] = {
      u"{\"icons\": {\"e000\": {\"name\": \"arrow\"}, \"e001\": {\"name\": \"up\", \"alias\": \"north\"}}}",
      // As an icon tool writes its map: several names in an array, other members beside.
      u"{\"IcoMoonType\": \"selection\", \"icons\": {\"f000\": {\"tags\": [\"a\", \"b\"], \"name\": \"c\"}}}",
      u"// written by hand\n{\"ICONS\": {\"e000\": {\"name\": \"x\"}}, \"Icons\": {\"e001\": {\"name\": \"y\"}}}",
      // Top-level members other than "icons" between them, and an "icons" of no object.
      u"{\"icons\": {\"a\": {\"n\": \"1\"}}, \"other\": {\"b\": {\"n\": \"2\"}}, \"icons\": 5, \"icons\": {}}",
      // "icons" holding an array: its items are the top-level elements named so.
      u"{\"icons\": [{\"e000\": {\"name\": \"x\"}}, {\"e001\": {\"name\": \"y\"}}]}",
      u"{\"icons\": [1, 2, 3]}",
      // A member whose value is an array makes one element for each item, named after it.
      u"{\"icons\": {\"e000\": [{\"name\": \"a\"}, {\"name\": \"b\"}], \"e001\": [[\"x\"]]}}",
      u"{\"icons\": {\"e000\": {\"names\": [\"a\", \"b\", 7]}}}",
      // Values and names are raw; values lose their character references as the tree's do.
      u"{\"icons\": {\"e\\u0041\": {\"name\": \"a &amp; b &#x41;\"}, \"e | f\": {\"n|m\": \"x|y\"}}}",
      u"{\"icons\": {\"e000\": {\"name\": {\"deeper\": \"z\"}}, \"e001\": {}, \"e002\": \"flat\"}}",
      // What the reader accepts beyond JSON: keys without values, values without keys, keys
      // that are containers, colons after closed containers.
      u"{\"icons\": {\"e000\" \"e001\": {\"name\": \"x\"}}}",
      u"{\"icons\": {\"a\", \"b\": {\"n\": 1}}}",
      u"{\"icons\": {{\"k\": 1}: {\"n\": 2}}}",
      u"{\"icons\": {\"a\": {\"n\": \"v\": \"w\"}}}",
      u"{\"icons\": {\"a\": {\"n\": [1] : 2, 3}}}",
      u"[1] : {\"icons\": {\"a\": {\"n\": \"v\"}}}",
      u"{\"icons\": {\"a\": {\"n\": \"v\"}}} {\"icons\": {\"b\": {\"n\": \"w\"}}}",
      u"[{\"icons\": {\"a\": {\"n\": \"v\"}}}]",
      u"\"icons\"",
      u"",
  };
  for (const char16_t* map : maps) {
    const CString json(map);
    SCOPED_TRACE(json.ToUtf8());
    EXPECT_EQ(TextsOf(MapEntriesOfText(json)), IconMapOfTree(json));
  }
}

TEST(IconMapFileTest, ReadsNoMapNestedDeeperThanAnyMapOrLargerThanTheLimit) {
  const std::string deep = std::string(kMostIconMapNesting + 1, '[') + std::string(kMostIconMapNesting + 1, ']');
  EXPECT_EQ(MapEntriesOfText(CString::FromUtf8("{\"icons\": {\"a\": {\"n\": \"v\", \"d\": " + deep + "}}}")).Size(),
            0u);
  const std::string deepest = std::string(kMostIconMapNesting - 1, '[') + std::string(kMostIconMapNesting - 1, ']');
  EXPECT_EQ(MapEntriesOfText(CString::FromUtf8("[" + deepest + "]")).Size(), 0u);

  const TemporaryFolder folder("zv-icons");
  const std::string map = R"({"icons": {"e000": {"name": "x"}}})";
  const CString file = folder.Write("map.json", map + std::string(kLargestIconMapFile - map.size(), ' '));
  EXPECT_EQ(TextsOf(ReadMapFileEntries(file)), std::vector<CString>{u"x|e000"});
  const CString larger = folder.Write("larger.json", map + std::string(kLargestIconMapFile - map.size() + 1, ' '));
  EXPECT_EQ(ReadMapFileEntries(larger).Size(), 0u);
}

// The lookups find the first entry of a name as the fields of its text "name|code" read, also
// when the name holds a separator.
TEST(IconMapFileTest, FindsTheFirstEntryOfANameByTheFieldsOfItsText) {
  CIconMapEntries entries;
  const std::pair<const char16_t*, const char16_t*> added[] = {
      {u"home", u"e000"}, {u"Home", u"e001"}, {u"home", u"e002"}, {u"a|b", u"c"}, {u"a", u"d|e"},
      {u"|", u"|"},       {u"x||", u"y"},     {u"", u"e003"},     {u"UP", u"f0"}, {u"up", u"f1"},
  };
  std::vector<CString> texts;
  for (const auto& [name, code] : added) {
    entries.Add(name, code);
    texts.push_back(CString(name) + u"|" + code);
  }
  const CIconMap map(std::move(entries), false);
  CStringArray listed;
  map.AppendEntriesTo(listed);
  EXPECT_EQ(std::vector<CString>(listed.begin(), listed.end()), texts);
  for (const char16_t* name : {u"home", u"Home", u"HOME", u"a", u"a|b", u"", u"x", u"up", u"Up", u"none"}) {
    SCOPED_TRACE(CString(name).ToUtf8());
    std::optional<CString> exact;
    std::optional<CString> noCase;
    for (const CString& text : texts) {
      const CString field = ExtractField(text, 0);
      if (!exact && field == CString(name)) exact = ExtractField(text, 1);
      if (!noCase && field.CompareNoCase(name) == 0) noCase = ExtractField(text, 1);
    }
    EXPECT_EQ(map.FirstCodeField(name), exact);
    EXPECT_EQ(map.FirstCodeFieldNoCase(name), noCase);
  }
}

}  // namespace
