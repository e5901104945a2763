/*
 * Exercises a bounded history of texts, each with an optional companion, that is loaded from and
 * saved to numbered values of a settings key. CMemoryKey takes the registry's place with a map, so
 * a test seeds values or lets Save write them, then compares the list or the map. With companions
 * on, an entry is stored as text, bar, companion; with them off, the whole value is the text. Add
 * first filters its input through the same rules as Candidate, then finds or appends the entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "framework/ui/rules/CHistoryList.h"

namespace {

// A key of the settings store as the registry's calls see it; a value may have been written by
// another program, without its terminating zero.
class CMemoryKey : public CRegistryValues {
 public:
  struct CValue {
    std::u16string data;
    bool terminated = true;
  };

  // Follows the registry's protocol: the byte count comes in as the room available and goes out as
  // the size needed, even when the call fails for lack of room. A terminated value of 259
  // characters needs (259 + 1) * 2 = 520 bytes.
  LONG QueryValue(LPWSTR buffer, LPCWSTR valueName, DWORD* bytes) override {
    const auto found = values.find(valueName);
    if (found == values.end()) return ERROR_FILE_NOT_FOUND;
    const CValue& value = found->second;
    const DWORD needed = static_cast<DWORD>((value.data.size() + (value.terminated ? 1 : 0)) * sizeof(char16_t));
    // The caller's room has to be read before the same variable is overwritten with the size
    // needed.
    const DWORD room = *bytes;
    *bytes = needed;
    // A null buffer asks for the size only, so it succeeds without copying.
    if (buffer == nullptr) return ERROR_SUCCESS;
    // Nothing is copied when the value does not fit; there is no partial result to read.
    if (room < needed) return ERROR_MORE_DATA;
    std::memcpy(buffer, value.data.data(), value.data.size() * sizeof(char16_t));
    // For a value stored without its zero the buffer gets none either, so the reader has to end
    // the text by the byte count.
    if (value.terminated) buffer[value.data.size()] = u'\0';
    return ERROR_SUCCESS;
  }
  LONG SetStringValue(LPCWSTR text, LPCWSTR valueName) override {
    values[valueName] = CValue{text};
    ++writes;
    return ERROR_SUCCESS;
  }

  std::map<std::u16string, CValue> values;
  int writes = 0;
};

constexpr char16_t kHistory[] = u"URL_History";

// Gives distinct addresses for n from 0 to 25: 0 ends in "pagea", 16 in "pageq".
std::u16string Address(int n) {
  return u"http://example.com/page" + std::u16string(1, static_cast<char16_t>(u'a' + n));
}

std::vector<CString> Texts(const CHistoryList& list) {
  std::vector<CString> texts;
  for (int i = 0; i < list.Count(); ++i) texts.push_back(list.At(i).text);
  return texts;
}

// An absent value gives a marker instead of an empty string, so it can be told from a value stored
// empty.
std::u16string Stored(const CMemoryKey& key, int index) {
  const auto found = key.values.find(CHistoryList::ValueName(kHistory, index).Str());
  return found == key.values.end() ? u"(missing)" : found->second.data;
}

}  // namespace

TEST(HistoryListTest, TheKeyAndValuesAreNamedAfterTheHostAndTheHistory) {
  EXPECT_EQ(CHistoryList::KeyPath(u"Zelvora", u"Designer", kHistory), u"Software\\Zelvora\\Designer\\URL_History");
  EXPECT_EQ(CHistoryList::ValueName(kHistory, 0), u"URL_History0");
  EXPECT_EQ(CHistoryList::ValueName(kHistory, 15), u"URL_History15");
}

// The seventeenth addition (n = 16) drops the oldest entry, so its index stays 15 and the list
// then runs from Address(1) to Address(16).
TEST(HistoryListTest, SeventeenAddressesLeaveTheSixteenMostRecentInTheOrderAdded) {
  CMemoryKey key;
  CHistoryList list;
  for (int n = 0; n < 17; ++n) {
    const std::u16string address = Address(n);
    const CHistoryList::CAddition addition = list.Add(address.c_str(), {}, true, 16);
    EXPECT_EQ(addition.index, std::min(n, 15));
    EXPECT_EQ(addition.removedOldest, n == 16);
    // Saving after each addition means the last save must rewrite all sixteen values, since every
    // entry has moved down by one.
    list.Save(key, kHistory);
  }
  ASSERT_EQ(list.Count(), 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(list.At(i).text, CString(Address(i + 1)));
    // The bar is written even though the companion is empty.
    EXPECT_EQ(Stored(key, i), Address(i + 1) + u"|");
  }
  EXPECT_EQ(Stored(key, 16), u"(missing)");
}

TEST(HistoryListTest, AnAddressDifferingOnlyInCaseAddsNothingAndKeepsItsPlace) {
  CHistoryList list;
  list.Add(u"http://a.example/", {}, true, 16);
  list.Add(u"http://b.example/", {}, true, 16);
  // Only the part before the bar is compared, without regard to case, so this finds entry 0 and
  // does not move it to the end.
  const CHistoryList::CAddition again = list.Add(u"HTTP://A.Example/|anchor", {}, true, 16);
  EXPECT_EQ(again.index, 0);
  EXPECT_FALSE(again.appended);
  EXPECT_EQ(Texts(list), (std::vector<CString>{u"http://a.example/", u"http://b.example/"}));
  // The entry takes the companion of the text given; the box's own text leaves it as it was.
  EXPECT_EQ(list.At(0).companion, CString(u"anchor"));
  // A null first argument makes Add use the box's text, which is trimmed before it is compared.
  EXPECT_EQ(list.Add(nullptr, u"  http://A.example/ ", true, 16).index, 0);
  EXPECT_EQ(list.At(0).companion, CString(u"anchor"));
  EXPECT_EQ(list.StoredValue(0), u"http://a.example/|anchor");
}

TEST(HistoryListTest, OnlyTextsWorthRememberingAreKept) {
  struct Case {
    const char16_t* given;  // null: the box's text is used
    const char16_t* box;
    std::optional<CString> kept;
  };
  const Case cases[] = {
      {u"http://", u"", std::nullopt},
      {u"  http://  ", u"", std::nullopt},
      {u"./about.html", u"", std::nullopt},
      {u"http://example.com/./x", u"", std::nullopt},
      {u"", u"http://x/", std::nullopt},  // a given text, even empty, wins over the box's
      {u"   ", u"", std::nullopt},
      {u"|companion only", u"", std::nullopt},
      {nullptr, u" \thttp://typed.example/ ", CString(u"http://typed.example/")},
      {nullptr, u"", std::nullopt},
      {u"mailto:", u"", CString(u"mailto:")},
      {u"file://", u"", CString(u"file://")},
      {u"http://shop.example/|cart|2", u"", CString(u"http://shop.example/")},
      {u"HTTP://", u"", CString(u"HTTP://")},  // only "http://" itself is the bare prefix
  };
  for (const Case& c : cases) {
    // Candidate answers with the text to keep, or nothing if the input is not worth remembering.
    EXPECT_EQ(CHistoryList::Candidate(c.given, c.box), c.kept) << (c.given ? CString(c.given).ToUtf8() : "(box)");
    CHistoryList list;
    // A fresh list per case makes 0 the only index an accepted text can get; a rejected one gives
    // -1.
    EXPECT_EQ(list.Add(c.given, c.box, true, 16).index, c.kept ? 0 : -1);
  }
  CHistoryList list;
  list.Add(u"http://shop.example/|cart|2", {}, true, 16);
  // The split is at the first bar, so later bars belong to the companion.
  EXPECT_EQ(list.At(0).companion, CString(u"cart|2"));
  list.Add(nullptr, u"http://typed.example/", true, 16);
  // With companions on, an entry without one holds an empty text; with them off it holds no value
  // at all.
  EXPECT_EQ(list.At(1).companion, CString(u""));
  // A history without companions keeps the text only.
  CHistoryList plain;
  plain.Add(u"http://a.example/|x", {}, false, 16);
  EXPECT_EQ(plain.StoredValue(0), u"http://a.example/");
}

TEST(HistoryListTest, LoadingStopsAtTheFirstMissingEmptyOrTooLongValue) {
  struct Case {
    const char* what;
    std::map<int, CMemoryKey::CValue> stored;
    std::vector<CString> texts;
  };
  const std::u16string longest(259, u'x');  // with its zero, exactly the read buffer
  const Case cases[] = {
      {"a gap in the numbering", {{0, {u"http://a/|"}}, {2, {u"http://c/|"}}}, {u"http://a/"}},
      {"a value of 300 characters",
       {{0, {u"http://a/|"}}, {1, {std::u16string(300, u'y')}}, {2, {u"http://c/|"}}},
       {u"http://a/"}},
      {"259 characters fit", {{0, {longest}}}, {CString(longest)}},
      {"260 characters do not", {{0, {longest + u"x"}}}, {}},
      {"an empty value", {{0, {u"http://a/|"}}, {1, {u""}}, {2, {u"http://c/|"}}}, {u"http://a/"}},
      {"no bar: the whole value is the text", {{0, {u"http://a/"}}}, {u"http://a/"}},
      {"a bar first: an empty text", {{0, {u"|x"}}, {1, {u"http://b/|"}}}, {u"", u"http://b/"}},
      {"written without its zero",
       {{0, {u"http://a/|", false}}, {1, {u"http://b/|", false}}},
       {u"http://a/", u"http://b/"}},
      {"259 characters without a zero", {{0, {longest + u"x", false}}}, {CString(longest + u"x")}},
      {"a zero inside ends the text", {{0, {std::u16string(u"http://a/\0junk|", 15)}}}, {u"http://a/"}},
      {"control characters read as empty",
       {{0, {u"http://a/|"}}, {1, {u"http://b/\n|"}}, {2, {u"http://c/|"}}},
       {u"http://a/"}},
      {"a control character in the companion", {{0, {u"http://a/|\x1b[2J"}}}, {}},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty key, so no value of an earlier case can fill a gap in the
    // numbering.
    CMemoryKey key;
    for (const auto& [index, value] : c.stored) key.values[CHistoryList::ValueName(kHistory, index).Str()] = value;
    CHistoryList list;
    EXPECT_EQ(list.Load(key, kHistory, true), static_cast<int>(c.texts.size())) << c.what;
    EXPECT_EQ(Texts(list), c.texts) << c.what;
  }
}

TEST(HistoryListTest, LoadedEntriesKeepTheirCompanionsAndAreSavedBackAsTheyWere) {
  CMemoryKey key;
  key.values[u"URL_History0"] = {u"http://a/|first"};
  key.values[u"URL_History1"] = {u"mailto:me@example.com"};
  CHistoryList list;
  list.Load(key, kHistory, true);
  EXPECT_EQ(list.At(0).companion, CString(u"first"));
  EXPECT_EQ(list.At(1).companion, CString(u""));
  list.Save(key, kHistory);
  EXPECT_EQ(Stored(key, 0), u"http://a/|first");
  // A value that had no bar gains one when saved with companions on.
  EXPECT_EQ(Stored(key, 1), u"mailto:me@example.com|");
  CHistoryList plain;
  plain.Load(key, kHistory, false);
  // Without companions the bar is an ordinary character and stays in the text.
  EXPECT_EQ(plain.At(0).text, u"http://a/|first");
  EXPECT_FALSE(plain.At(0).companion.has_value());
}
