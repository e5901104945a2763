/*
 * Checks the JSON reader's two steps, from text to tokens and from tokens to an element tree, with
 * tables of cases and against a plain reference written out here. ReferenceTokenize makes a flat
 * list of tokens linked by parent indexes, and ReferenceBuild turns that list into a tree by
 * recursion. Random texts must give the same tokens and tree through JsonTokenizer and
 * CXmlDocument. Trees are compared as the text DescribeTree makes of them. Other tests cover zero
 * characters, very deep nesting and files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ElementTreeText.h"
#include "framework/CXmlDocument.h"
#include "framework/JsonResult.h"
#include "framework/JsonTokenizer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

std::string Tree(const char16_t* json) {
  CXmlDocument document;
  // Not an ASSERT, because a fatal assertion can only stand in a function that returns void.
  EXPECT_EQ(document.ParseJSON(json), kJsonSuccess) << CString(json).ToUtf8();
  return DescribeTree(document.root);
}

// The tokenizer written the long way: closing brackets walk up the parent links from the last
// token, one step at a time. The tokenizer under test must answer the same for every text.
int ReferenceTokenize(const std::u16string& json, std::vector<JsonToken>& tokens) {
  tokens.clear();
  // Index of the token that the next one becomes a child of, or -1 at the top level. An opening
  // bracket and a colon move it down; a comma and a closing bracket move it back up.
  int attachTo = -1;
  bool comment = false;
  const auto add = [&](int type, int start, int end) {
    JsonToken token;
    token.type = type;
    token.start = start;
    token.end = end;
    token.parent = attachTo;
    // The parent counts its children, so a key that has a value gets size 1. The builder tells
    // keys from plain values by this count.
    if (attachTo != -1) ++tokens[attachTo].size;
    tokens.push_back(token);
  };
  const int length = static_cast<int>(json.size());
  for (int j = 0; j < length; ++j) {
    const char16_t c = json[j];
    if (comment) {
      if (c == '\r' || c == '\n') comment = false;
      continue;
    }
    if (c == '\t' || c == '\r' || c == '\n' || c == ' ') continue;
    if (c == '{' || c == '[') {
      // An end of -1 marks a container as open. Both the search for a closing bracket's partner
      // and the final check rely on it.
      add(c == '{' ? 1 : 2, j, -1);
      attachTo = static_cast<int>(tokens.size()) - 1;
    } else if (c == '}' || c == ']') {
      const int type = c == '}' ? 1 : 2;
      if (tokens.empty()) return -2;
      // The nearest container still open on the way up is the one that closes, and a bracket of
      // the other kind is an error there.
      int t = static_cast<int>(tokens.size()) - 1;
      for (;;) {
        if (tokens[t].start != -1 && tokens[t].end == -1) {
          if (tokens[t].type != type) return -2;
          tokens[t].end = j + 1;
          attachTo = tokens[t].parent;
          break;
        }
        if (tokens[t].parent == -1) {
          // With nothing open, a closing bracket is an error unless a colon has reattached to a
          // token. In "[]]" attachTo is -1 and the text fails. In "[] : ]" the colon sets it to
          // the array, so the last bracket is accepted and changes nothing.
          if (tokens[t].type != type || attachTo == -1) return -2;
          break;
        }
        t = tokens[t].parent;
      }
    } else if (c == '"') {
      int k = j + 1;
      bool closed = false;
      for (; k < length; ++k) {
        if (json[k] == '"') {
          closed = true;
          break;
        }
        if (json[k] == '\\' && k + 1 < length) {
          ++k;
          const std::u16string allowed = u"\"/\\bfnrt";
          if (json[k] == 'u') {
            // The text may end before four digits are read. That is no bad escape: the string then
            // counts as unclosed.
            for (int d = 0; d < 4 && k + 1 < length; ++d) {
              if (!std::isxdigit(static_cast<int>(json[k + 1]))) return -2;
              ++k;
            }
          } else if (allowed.find(json[k]) == std::u16string::npos) {
            return -2;
          }
        }
      }
      // An unclosed string makes no token and ends the reading. The result then depends on open
      // containers: "abc without its second quote succeeds with no tokens, but inside an object
      // the object stays open and -3 follows.
      if (!closed) break;
      // A string's range leaves out its quotes, while a container's range includes its brackets.
      add(3, j + 1, k);
      j = k;
    } else if (c == ':') {
      // What follows attaches to the last token whatever its type, so containers and primitives
      // can act as keys too.
      attachTo = static_cast<int>(tokens.size()) - 1;
    } else if (c == ',') {
      // A comma leaves a key for its parent, so the next key joins the object. Directly inside a
      // container it changes nothing.
      if (attachTo != -1 && tokens[attachTo].type != 1 && tokens[attachTo].type != 2)
        attachTo = tokens[attachTo].parent;
    } else if (c == '/') {
      comment = true;
    } else {
      int k = j;
      for (; k < length; ++k) {
        const char16_t p = json[k];
        // A colon does not end a primitive, so tru:e is a single token.
        if (p == '\t' || p == '\r' || p == '\n' || p == ' ' || p == ',' || p == ']' || p == '}') break;
        if (p < 0x20 || p >= 0x7F) return -2;
      }
      add(4, j, k);
      // Steps back by one so that the loop's own increment lands on the character that ended the
      // primitive; a bracket or comma there would otherwise be lost.
      j = k - 1;
    }
  }
  for (const JsonToken& token : tokens) {
    if (token.start != -1 && token.end == -1) return -3;
  }
  return 0;
}

// An element of the tree the definition builds, held in plain strings.
struct ReferenceElement {
  CString name;
  CString attributeText;
  CString value;
  std::vector<std::unique_ptr<ReferenceElement>> children;
};

// A new child named as AddElement names it: trimmed.
ReferenceElement* AddReferenceChild(ReferenceElement* parent, CString name) {
  parent->children.push_back(std::make_unique<ReferenceElement>());
  parent->children.back()->name = name.Trim();
  // The pointer stays valid while the parent's list grows, because each child is allocated on its
  // own.
  return parent->children.back().get();
}

// The tree built the way it is defined: recursively, each call answering the tokens it used.
int ReferenceBuild(const std::u16string& json, const std::vector<JsonToken>& tokens, int index,
                   ReferenceElement* element) {
  const int count = static_cast<int>(tokens.size());
  // A key at the end of the tokens has no value to build. Answering 0 keeps the caller's count
  // right.
  if (index >= count) return 0;
  const JsonToken& token = tokens[index];
  const auto text = [&](const JsonToken& t) { return CString(json.substr(t.start, t.end - t.start)); };
  int consumed = 0;
  switch (token.type) {
    case JsonToken::kPrimitive:
      if (token.size == 0) element->value = text(token);
      return 1;
    // A string with children is a key and names the element; one without is a value. So {"a"}
    // gives a member without a name whose value is "a".
    case JsonToken::kString: (token.size > 0 ? element->name : element->value) = text(token); return 1;
    case JsonToken::kObject:
      for (int key = 0; key < token.size; ++key) {
        const int at = index + consumed + 1;
        // An array as value gets no member element of its own: its items go straight into this
        // element. For {"b": [2, 3]} the key is token 1 and the array token 2; the array answers
        // 3, consumed becomes 4 and the object answers 5.
        if (at + 1 < count && tokens[at + 1].type == JsonToken::kArray) {
          consumed += 1 + ReferenceBuild(json, tokens, at + 1, element);
        } else {
          ReferenceElement* member = AddReferenceChild(element, CString());
          consumed += ReferenceBuild(json, tokens, at, member);
          // The value's position depends on what the key used, so the key has to be built first.
          consumed += ReferenceBuild(json, tokens, index + consumed + 1, member);
        }
      }
      return consumed + 1;
    case JsonToken::kArray: {
      // An array under a string key passes the key's text to each item. At the top level or
      // directly in another array the items are called "unknown".
      const bool named = token.parent != -1 && tokens[token.parent].type == JsonToken::kString;
      const CString name = named ? text(tokens[token.parent]) : CString(u"unknown");
      for (int item = 0; item < token.size; ++item) {
        consumed += ReferenceBuild(json, tokens, index + consumed + 1, AddReferenceChild(element, name));
      }
      return consumed + 1;
    }
    default: return 0;
  }
}

}  // namespace

TEST(JsonReaderTest, MapsObjectsArraysAndValuesOntoElements) {
  struct Case {
    const char16_t* json;
    const char* tree;
  };
  // In the expected text an element is its name, then its value after an equals sign, then its
  // children in braces.
  const Case cases[] = {
      {u"{\"icons\": {\"e000\": {\"name\": \"Arrow\"}}}", "JSON{icons{e000{name=\"Arrow\"}}}"},
      // A member's array makes one element per item, named after the key.
      {u"{\"a\": 1, \"b\": [2, 3]}", "JSON{a=\"1\",b=\"2\",b=\"3\"}"},
      {u"[1, [2]]", "JSON{unknown=\"1\",unknown{unknown=\"2\"}}"},
      {u"{\"b\": [{\"c\": true}, [null]]}", "JSON{b{c=\"true\"},b{unknown=\"null\"}}"},
      {u"{\"b\": []}", "JSON"},
      {u"\"top\"", "JSON=\"top\""},
      {u"-1.5e3", "JSON=\"-1.5e3\""},
      {u"", "JSON"},
      {u"   \r\n\t", "JSON"},
      // Escapes stay as written, in keys and values alike.
      {u"{\"caf\\u00e9\": \"a\\n\\\"b\\\"\"}", "JSON{caf\\u00e9=\"a\\n\\\"b\\\"\"}"},
      {u"// map of icons\r\n{\"a\": 1}", "JSON{a=\"1\"}"},
      {u"/ a lone slash comments too\n{\"a\": 1 // trailing\n}", "JSON{a=\"1\"}"},
      // Only the first top-level value becomes the tree.
      {u"{\"a\": 1} {\"b\": 2}", "JSON{a=\"1\"}"},
      // An unterminated string ends the text.
      {u"\"abc", "JSON"},
      // Primitives are taken as they stand.
      {u"{\"a\": tru:e}", "JSON{a=\"tru:e\"}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tree(c.json), c.tree) << CString(c.json).ToUtf8();
  }
}

TEST(JsonReaderTest, ReportsBrokenStructureAndEscapes) {
  struct Case {
    const char16_t* json;
    int result;
  };
  // An opening bracket after a complete value still has to be closed, although such later values
  // do not enter the tree.
  const Case cases[] = {
      {u"{\"a\": \"b\"", kJsonUnclosed},
      {u"[[1]", kJsonUnclosed},
      {u"{\"a\": 1} [", kJsonUnclosed},
      {u"{]", kJsonInvalid},
      {u"[}", kJsonInvalid},
      {u"}", kJsonInvalid},
      {u"[]]", kJsonInvalid},
      {u"{\"a\": \"\\q\"}", kJsonInvalid},
      {u"{\"a\": \"\\u12G4\"}", kJsonInvalid},
      {u"{\"a\": \"\\u12", kJsonUnclosed},
      {u"[1, 2\u0001]", kJsonInvalid},
      {u"[caf\u00e9]", kJsonInvalid},
      {u"\ufeff{\"a\": 1}", kJsonInvalid},
  };
  for (const Case& c : cases) {
    CXmlDocument document;
    // The document is filled first, so that an empty description proves the old tree was removed.
    document.Parse(u"<old><kept/></old>");
    EXPECT_EQ(document.ParseJSON(c.json), c.result) << CString(c.json).ToUtf8();
    // A failed parse leaves an empty tree.
    EXPECT_EQ(DescribeTree(document.root), "") << CString(c.json).ToUtf8();
  }
}

TEST(JsonReaderTest, TokensRecordPositionsSizesAndParents) {
  const std::u16string json = u"{\"k\": [1, \"s\"]}";
  JsonTokenizer tokenizer;
  ASSERT_EQ(tokenizer.Tokenize(json), kJsonSuccess);
  const auto& tokens = tokenizer.Tokens();
  ASSERT_EQ(tokens.size(), 5u);
  struct Expected {
    int type, start, end, size, parent;
  };
  // Columns are type, start, end, size and parent. The array is a child of the key "k" (token 1),
  // not of the object.
  const Expected expected[] = {
      {JsonToken::kObject, 0, 15, 1, -1},  {JsonToken::kString, 2, 3, 1, 0},   {JsonToken::kArray, 6, 14, 2, 1},
      {JsonToken::kPrimitive, 7, 8, 0, 2}, {JsonToken::kString, 11, 12, 0, 2},
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    EXPECT_EQ(tokens[i].type, expected[i].type) << i;
    EXPECT_EQ(tokens[i].start, expected[i].start) << i;
    EXPECT_EQ(tokens[i].end, expected[i].end) << i;
    EXPECT_EQ(tokens[i].size, expected[i].size) << i;
    EXPECT_EQ(tokens[i].parent, expected[i].parent) << i;
  }
  // The first zero character ends the text.
  ASSERT_EQ(tokenizer.Tokenize(std::u16string(u"[1]\0[", 5)), kJsonSuccess);
  // The array and its one item. Had the bracket after the zero been read, the result would have
  // been unclosed.
  EXPECT_EQ(tokenizer.Tokens().size(), 2u);
}

// Within a string, an escape, its digits, a primitive or a comment alike.
TEST(JsonReaderTest, TextEndsAtItsFirstZeroWhereverItStands) {
  const std::u16string text =
      u"// map\n{\"a\": [1, 2, 3], \"long key here\": {\"c\\\"\": \"d\\u00e9\\/x\"}, \"t\": true}";
  for (std::size_t zero = 0; zero <= text.size(); ++zero) {
    std::u16string cut = text.substr(0, zero);
    JsonTokenizer whole;
    const int expected = whole.Tokenize(cut);
    cut += u'\0';
    // This tail holds closing brackets and a bad escape, so reading past the zero would disturb
    // the result or the tokens. Tokens are compared even for cuts that fail.
    cut += u"]]\\q";
    JsonTokenizer withZero;
    ASSERT_EQ(withZero.Tokenize(cut), expected) << zero;
    ASSERT_EQ(withZero.Tokens().size(), whole.Tokens().size()) << zero;
    for (std::size_t i = 0; i < whole.Tokens().size(); ++i) {
      const JsonToken& a = whole.Tokens()[i];
      const JsonToken& b = withZero.Tokens()[i];
      EXPECT_TRUE(a.type == b.type && a.start == b.start && a.end == b.end && a.size == b.size && a.parent == b.parent)
          << zero << " token " << i;
    }
  }
}

TEST(JsonReaderTest, TokensAndTreeAreThoseOfTheDefinitionOnArbitraryText) {
  // Brackets and quotes are listed more than once to make structure likelier in texts of at most
  // 23 characters.
  const std::u16string alphabet = u"{}[]{}[]::,,\"\"a1 \\u/\n";
  // The seed is fixed and the numbers are used without a distribution, so each run tries the same
  // texts.
  std::mt19937 random(20240611);
  for (int round = 0; round < 20000; ++round) {
    std::u16string json;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) json += alphabet[random() % alphabet.size()];
    std::vector<JsonToken> expected;
    const int expectedResult = ReferenceTokenize(json, expected);
    JsonTokenizer tokenizer;
    const int result = tokenizer.Tokenize(json);
    ASSERT_EQ(result, expectedResult) << CString(json).ToUtf8();
    // Texts that fail are compared by their result only.
    if (result != kJsonSuccess) continue;
    ASSERT_EQ(tokenizer.Tokens().size(), expected.size()) << CString(json).ToUtf8();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const JsonToken& got = tokenizer.Tokens()[i];
      ASSERT_TRUE(got.type == expected[i].type && got.start == expected[i].start && got.end == expected[i].end &&
                  got.size == expected[i].size && got.parent == expected[i].parent)
          << CString(json).ToUtf8() << " token " << i;
    }
    // Whatever the tokens, the tree is the one the recursive definition builds.
    CXmlDocument document;
    ASSERT_EQ(document.ParseJSON(CString(json)), kJsonSuccess);
    ReferenceElement reference;
    reference.name = u"JSON";
    // Building starts at the first token and ignores the count it answers, so later top-level
    // values stay out.
    ReferenceBuild(json, expected, 0, &reference);
    ASSERT_EQ(DescribeTree(document.root), DescribeTree(reference)) << CString(json).ToUtf8();
  }
}

TEST(JsonReaderTest, OddTokenShapesBuildWithinTheTokens) {
  struct Case {
    const char16_t* json;
    const char* tree;
  };
  // In {"a": "b" "c"} no comma moves off the key, so both strings become children of "a". The
  // object still has one member, and building it takes only the first value.
  const Case cases[] = {
      // A key without a value counts as the member's value.
      {u"{\"a\"}", "JSON{=\"a\"}"},
      {u"{\"a\":}", "JSON{=\"a\"}"},
      {u"{\"a\": \"b\" \"c\"}", "JSON{a=\"b\"}"},
      {u"[] : ]", "JSON"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tree(c.json), c.tree) << CString(c.json).ToUtf8();
  }
}

TEST(JsonReaderTest, SurvivesNestingFarDeeperThanTheCallStack) {
  // Recursion per level could exhaust the stack at this depth. That holds for tokenizing, building
  // and also destroying the tree when the test ends.
  constexpr int kDepth = 300000;
  std::u16string json(kDepth, u'[');
  json += u"1";
  json += std::u16string(kDepth, u']');
  CXmlDocument document;
  ASSERT_EQ(document.ParseJSON(CString(json)), kJsonSuccess);
  int depth = 0;
  const CXmlElement* element = &document.root;
  for (; !element->children.empty(); element = element->children[0].get()) ++depth;
  // Each array adds one level, an element for its single item, and the innermost holds the value.
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(element->value, u"1");
}

TEST(JsonReaderTest, LoadsUtf8FilesAndRejectsUnreadableOnes) {
  const TemporaryFolder folder("zv-json");
  // One document serves all the loads, in this order: the failed load of a missing file is checked
  // against the tree of the first.
  CXmlDocument document;
  EXPECT_EQ(document.LoadJSON(folder.Write("map.json", "{\r\n  \"icons\": {\"e000\": \"Caf\xC3\xA9\"}\r\n}\r\n")),
            kJsonSuccess);
  EXPECT_EQ(DescribeTree(document.root), "JSON{icons{e000=\"Caf\xC3\xA9\"}}");
  // A missing file leaves the tree as it was.
  EXPECT_EQ(document.LoadJSON(folder.PathOf("missing.json")), kJsonInvalid);
  EXPECT_EQ(DescribeTree(document.root), "JSON{icons{e000=\"Caf\xC3\xA9\"}}");
  // The byte order mark is not skipped: it starts a primitive that no primitive may hold.
  EXPECT_EQ(document.LoadJSON(folder.Write("bom.json", "\xEF\xBB\xBF{\"a\": 1}")), kJsonInvalid);
  // Text that is not UTF-8 reads as the empty text.
  EXPECT_EQ(document.LoadJSON(folder.Write("latin1.json", "{\"a\": \"\xE9\"}")), kJsonSuccess);
  // Empty text is a success and replaces the earlier tree with a bare root, unlike the missing
  // file.
  EXPECT_EQ(DescribeTree(document.root), "JSON");
}
