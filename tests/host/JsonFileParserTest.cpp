// Hand-written JSON files as zvhost reads them: the document they hold, and one short line
// naming the file, the field and the place of what is wrong with them.

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "host/base/CJsonField.h"
#include "host/base/HostError.h"
#include "host/base/JsonFileParser.h"

namespace {

namespace fs = std::filesystem;

// Writes the bytes as site.json, replacing those of the case before, and answers the error message
// without the path and the colon and space after it. A message that does not start with the file's
// path comes back whole, so the comparison with the expected text fails.
std::string ProblemOf(const ScratchFolder& folder, std::string_view bytes) {
  const fs::path file = folder.Path() / "site.json";
  WriteBytes(file, bytes);
  try {
    ParseJsonFile(file, 1 << 20);
  } catch (const CHostError& error) {
    const std::string message = error.what();
    return message.starts_with(file.string() + ": ") ? message.substr(file.string().size() + 2) : message;
  }
  // No case expects this text, so a file that parses without an error fails its case.
  return "(read)";
}

// Lines and columns count from 1 and point at the offending byte. In the first case that is the
// closing brace at column 44, after the trailing comma; no new key has begun there, so the path
// stops at pages[0]. Nesting and number errors carry no line or column.
TEST(JsonFileParserTest, NamesTheFieldAndThePlaceOfWhatIsWrong) {
  const ScratchFolder folder;
  const std::pair<std::string, std::string> cases[] = {
      {R"({"pages": [{"file": "a.html", "title": "x",}]})",
       "pages[0]: not valid JSON at line 1, column 44: missing a name for object member"},
      {"{\"pages\": [{\"title\": \"two\nlines\"}]}",
       "pages[0].title: not valid JSON at line 1, column 26: a text holds a line break or another control character "
       "that is not written as an escape"},
      {"{\"pages\": [{\"file\": \"\xff.html\"}]}",
       "pages[0].file: not valid JSON at line 1, column 22: a text is not UTF-8"},
      {"{\"pages\": []}\n\n  {}",
       "not valid JSON at line 3, column 3: the document root must not be followed by other values"},
      // A zero byte ends nothing: what follows it is refused as any other text after the document.
      {std::string("{\"pages\": []}\0{}", 16),
       "not valid JSON at line 1, column 14: the document root must not be followed by other values"},
      {"", "not valid JSON at line 1, column 1: the document is empty"},
      // A character cut short by the end of the file is read no further than the file.
      {"{\"a\": \"\xE2", "a: not valid JSON at line 1, column 8: a text is not UTF-8"},
      {R"({"rect": {"left": 1e999}})", "rect.left: the number \"1e999\" is too large"},
      {std::string(65, '[') + std::string(65, ']'), "the document nests deeper than 64 levels"},
  };
  for (const auto& [bytes, problem] : cases) EXPECT_EQ(ProblemOf(folder, bytes), problem) << bytes;
}

TEST(JsonFileParserTest, ReadsEveryKindOfValueAndTheLaterOfAKeyGivenTwice) {
  const ScratchFolder folder;
  WriteBytes(folder.Path() / "doc.json", R"({"text": "\u00dcn\u00efcode \ud83d\ude00", "big": 4294967296,
    "negative": -7, "fraction": 1.5, "yes": true, "none": null, "list": [1, [2, 3], {"a": 4}],
    "twice": 1, "twice": 2})");
  const fs::path file = folder.Path() / "doc.json";
  const CJsonDocument document = ParseJsonFile(file, 1 << 20);
  const CJsonField root(document, file);
  // The literal is split before "code" because a hex escape takes in every hex digit that follows,
  // and c is one.
  EXPECT_EQ(root.Member("text").Text(),
            "\xC3\x9Cn\xC3\xAF"
            "code \xF0\x9F\x98\x80");
  EXPECT_EQ(root.Member("negative").Integer(), -7);
  // The value is 2 to the power 32, one more than 32 bits can hold. Integer() has to throw rather
  // than wrap it to 0, just as it may not round 1.5 below.
  EXPECT_THROW(root.Member("big").Integer(), CHostError);
  EXPECT_THROW(root.Member("fraction").Integer(), CHostError);
  EXPECT_TRUE(root.Member("yes").Boolean());
  EXPECT_TRUE(root.Member("none").IsNull());
  const std::vector<CJsonField> list = root.Member("list").Elements();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].Elements()[1].Integer(), 3);
  EXPECT_EQ(list[2].Member("a").Path(), "list[2].a");
  EXPECT_EQ(root.Member("twice").Integer(), 2);
  std::vector<std::string> keys;
  for (const auto& [key, value] : root.Members()) keys.push_back(key);
  // The keys keep the order of the file, and the one given twice is listed once.
  EXPECT_EQ(keys, (std::vector<std::string>{"text", "big", "negative", "fraction", "yes", "none", "list", "twice"}));
  try {
    // This field is the 2 in [2, 3]. Its error has to name the whole path from the root,
    // list[1][0], and both the kind wanted and the kind found.
    list[1].Elements()[0].Text();
    FAIL() << "a number read as a text";
  } catch (const CHostError& error) {
    EXPECT_EQ(std::string(error.what()), file.string() + ": list[1][0]: must be a text, not a number");
  }
}

}  // namespace
