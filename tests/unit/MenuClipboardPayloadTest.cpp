/*
 * Pins down the byte form of copied menu items and what its reader accepts. A list is a count
 * followed by its items, and each item is five texts followed by the list of its children in the
 * same form. Expected bytes are assembled separately from the encoder, so a change made to both
 * encoder and decoder still shows up. The decoder answers with an optional, which keeps a valid
 * empty menu apart from bytes that cannot be read.
 */
#include "framework/MenuClipboardPayload.h"

#include <gtest/gtest.h>

#include "RecordTestBytes.h"
#include "framework/CMenuItemArray.h"
#include "tests/support/MenuItemOf.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

}  // namespace

TEST(MenuClipboardPayloadTest, AnEmptyMenuIsTwoZeroBytesAndReadsAsNoItems) {
  EXPECT_EQ(EncodeMenuClipboardPayload({}), (Bytes{0x00, 0x00}));
  const auto items = DecodeMenuClipboardPayload(Bytes{0x00, 0x00});
  ASSERT_TRUE(items.has_value());
  EXPECT_TRUE(items->empty());
}

TEST(MenuClipboardPayloadTest, HoldsTheFiveTextsAndChildrenOfEachItemWithoutExpansionFlags) {
  CMenuItem parent = MenuItemOf(u"Docs", {MenuItemOf(u"Guide")});
  parent.m_strURL = u"./docs.html#top";
  parent.m_strTarget = u"_blank";
  parent.m_strIcon = u"book";
  parent.m_strTextCopy = u"Docs";
  // Collapsed on purpose: the flag is not written, so the item must come back as 1.
  parent.m_bExpanded = 0;
  const Bytes payload = EncodeMenuClipboardPayload({parent, MenuItemOf(u"Home")});

  CRecordTestBytes expected;
  // The texts stand in the order caption, address, target, icon and caption copy. Children follow
  // their parent before the next sibling, so Guide comes between Docs and Home.
  expected.Count(2)
      .Text(u"Docs")
      .Text(u"./docs.html#top")
      .Text(u"_blank")
      .Text(u"book")
      .Text(u"Docs")
      .Count(1)
      .Text(u"Guide")
      .Text(u"")
      .Text(u"")
      .Text(u"")
      .Text(u"Guide")
      .Count(0)
      .Text(u"Home")
      .Text(u"")
      .Text(u"")
      .Text(u"")
      .Text(u"Home")
      .Count(0);
  EXPECT_EQ(payload, expected.Get());

  // Read back, every item is expanded again and every text kept.
  const auto items = DecodeMenuClipboardPayload(payload);
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 2u);
  const CMenuItem& docs = (*items)[0];
  EXPECT_EQ(docs.m_strURL, u"./docs.html#top");
  EXPECT_EQ(docs.m_strTarget, u"_blank");
  EXPECT_EQ(docs.m_strIcon, u"book");
  EXPECT_EQ(docs.m_strTextCopy, u"Docs");
  EXPECT_EQ(docs.m_bExpanded, 1);
  ASSERT_EQ(docs.m_Items.size(), 1u);
  EXPECT_EQ(docs.m_Items[0].m_strText, u"Guide");
  EXPECT_EQ(docs.m_Items[0].m_bExpanded, 1);
}

TEST(MenuClipboardPayloadTest, StopsAtTheEndOfTheArraySoALongerBlockReads) {
  Bytes payload = EncodeMenuClipboardPayload({MenuItemOf(u"A")});
  // The filler is not zero, so reading on past the one item would not pass for empty data.
  payload.resize(4096, 0xCD);
  const auto items = DecodeMenuClipboardPayload(payload);
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ((*items)[0].m_strText, u"A");
}

TEST(MenuClipboardPayloadTest, ReadsTheEightBitStringsOfOlderPayloads) {
  CRecordTestBytes payload;
  // One item whose caption has a length byte of 3 and one byte for each character; 0xE9 reads as
  // U+00E9. The loop adds four empty texts of a single zero byte.
  payload.Count(1).Byte(3).Byte('C').Byte('a').Byte(0xE9);
  for (int text = 0; text < 4; ++text) payload.Byte(0);
  payload.Count(0);
  const auto items = DecodeMenuClipboardPayload(payload.Get());
  ASSERT_TRUE(items.has_value());
  EXPECT_EQ((*items)[0].m_strText, u"Ca\u00E9");
}

TEST(MenuClipboardPayloadTest, AnUnreadablePayloadReadsAsNoMenuInsteadOfThrowing) {
  const Bytes payload = EncodeMenuClipboardPayload({MenuItemOf(u"Docs", {MenuItemOf(u"Guide")}), MenuItemOf(u"Home")});
  // Every shorter length is tried, from no bytes at all to one byte missing. Even the last cut
  // must fail, because it splits the child count of Home.
  for (std::size_t length = 0; length < payload.size(); ++length) {
    EXPECT_FALSE(DecodeMenuClipboardPayload(std::span(payload.data(), length)).has_value()) << "cut at " << length;
  }
  // A count the bytes cannot hold, and a caption longer than what follows.
  EXPECT_FALSE(DecodeMenuClipboardPayload(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).has_value());
  EXPECT_FALSE(DecodeMenuClipboardPayload(Bytes{0x01, 0x00, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}).has_value());
}

TEST(MenuClipboardPayloadTest, RefusesItemsNestedDeeperThanARecordMay) {
  // The clipboard record of one item per level: five empty 8-bit strings and a count.
  const auto nested = [](int depth) {
    CRecordTestBytes bytes;
    bytes.Count(1);
    for (int level = 1; level <= depth; ++level) {
      for (int text = 0; text < 5; ++text) bytes.Byte(0);
      // Each level but the last announces one child, so depth 2 gives count 1, five empty texts,
      // count 1, five empty texts, count 0.
      bytes.Count(level < depth ? 1 : 0);
    }
    return bytes.Get();
  };
  // The deepest permitted nesting and one level more fix the limit exactly. The far deeper record
  // must be refused in the same orderly way.
  EXPECT_TRUE(DecodeMenuClipboardPayload(nested(CArchive::kMaxNesting)).has_value());
  EXPECT_FALSE(DecodeMenuClipboardPayload(nested(CArchive::kMaxNesting + 1)).has_value());
  EXPECT_FALSE(DecodeMenuClipboardPayload(nested(100000)).has_value());
}
