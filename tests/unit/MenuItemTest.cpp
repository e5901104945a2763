#include "framework/CMenuItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RecordTestBytes.h"
#include "framework/CMenuBarItem.h"
#include "framework/CMenuItemArray.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The array is not const because the same function also loads into it.
Bytes StoreMenu(CMenuItemArray& items) {
  CArchive archive;
  SerializeMenuItems(archive, items);
  return archive.GetBuffer();
}

CMenuItemArray LoadMenu(const Bytes& bytes) {
  CMenuItemArray items;
  CArchive archive(bytes);
  SerializeMenuItems(archive, items);
  // A good record has to be used up exactly; bytes left over would mean that a field was skipped.
  EXPECT_TRUE(archive.AtEnd());
  return items;
}

// Leaves m_strTextCopy empty, unlike MenuItemOf, so the fifth text of these items is stored as an
// empty string.
CMenuItem Item(const char16_t* caption) {
  CMenuItem item;
  item.m_strText = caption;
  return item;
}

}  // namespace

TEST(MenuItemTest, NewItemHasEmptyFieldsAndIsExpanded) {
  const CMenuItem item;
  for (const CString* field :
       {&item.m_strText, &item.m_strURL, &item.m_strTarget, &item.m_strIcon, &item.m_strTextCopy}) {
    EXPECT_TRUE(field->IsEmpty());
  }
  EXPECT_EQ(item.m_bExpanded, 1);
  EXPECT_TRUE(item.m_Items.empty());
}

TEST(MenuItemTest, StoresTheOneItemMenuOfTheWorkedExample) {
  CMenuItemArray menu{Item(u"A")};
  const Bytes expected = {0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 0x41, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF,
                          0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(StoreMenu(menu), expected);
  const CMenuItemArray loaded = LoadMenu(expected);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].m_strText, u"A");
  EXPECT_EQ(loaded[0].m_bExpanded, 1);
}

TEST(MenuItemTest, StoresAnEmptyMenuAsTwoZeroBytes) {
  CMenuItemArray menu;
  EXPECT_EQ(StoreMenu(menu), (Bytes{0x00, 0x00}));
  EXPECT_TRUE(LoadMenu({0x00, 0x00}).empty());
}

TEST(MenuItemTest, StoresEveryFieldInOrderWithTheChildrenAfterTheirParent) {
  CMenuItem parent = Item(u"P");
  parent.m_strURL = u"u";
  parent.m_strTarget = u"t";
  parent.m_strIcon = u"i";
  parent.m_strTextCopy = u"P";
  parent.m_bExpanded = 0;
  parent.m_Items = {Item(u"C1"), Item(u"C2")};
  CMenuItemArray menu{parent, Item(u"Q")};

  CRecordTestBytes expected;
  expected.Count(2)
      .Text(u"P")
      .Text(u"u")
      .Text(u"t")
      .Text(u"i")
      .Text(u"P")
      .Int(0)
      .Count(2)
      .Item(u"C1", u"")
      .Item(u"C2", u"")
      .Item(u"Q", u"");
  EXPECT_EQ(StoreMenu(menu), expected.Get());

  CMenuItemArray loaded = LoadMenu(expected.Get());
  EXPECT_EQ(StoreMenu(loaded), expected.Get());
  ASSERT_EQ(loaded[0].m_Items.size(), 2u);
  EXPECT_EQ(loaded[0].m_Items[1].m_strText, u"C2");
  EXPECT_EQ(loaded[0].m_strURL, u"u");
}

TEST(MenuItemTest, StoresA255CharacterCaptionWithTheLongLengthForm) {
  CMenuItemArray menu{Item(CString(u'z', 255))};
  const Bytes stored = StoreMenu(menu);
  // A length byte of FF announces a 16-bit length, so 255 no longer fits the short form and
  // becomes FF FF 00. With the count and the marker, the text starts at byte 2 + 3 + 3 = 8.
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 8), (Bytes{0x01, 0x00, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}));
  EXPECT_EQ(stored[8], 'z');
  // 255 characters of two bytes take 510 bytes, and right behind them the empty address begins
  // with its own marker.
  EXPECT_EQ(Bytes(stored.begin() + 8 + 510, stored.begin() + 8 + 510 + 4), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
  EXPECT_EQ(LoadMenu(stored)[0].m_strText, CString(u'z', 255));
}

TEST(MenuItemTest, KeepsTheExpansionFlagAsStored) {
  // The values 7 and -1 show that the flag is kept as a whole 32-bit number and not reduced to 0
  // or 1.
  for (const std::int32_t stored : {0, 1, 7, -1}) {
    CRecordTestBytes bytes;
    bytes.Count(1).Item(u"A", u"", stored);
    CMenuItemArray loaded = LoadMenu(bytes.Get());
    EXPECT_EQ(loaded[0].m_bExpanded, stored);
    EXPECT_EQ(StoreMenu(loaded), bytes.Get());
  }
}

TEST(MenuItemTest, ReadsEightBitStringsOfOlderRecords) {
  CRecordTestBytes bytes;
  bytes.Count(1).Byte(4).Byte('C').Byte('a').Byte('f').Byte(0xE9);
  for (int text = 0; text < 4; ++text) bytes.Byte(0);
  // A stored record has the expanded flag between the texts and the child count, where a clipboard
  // payload has nothing.
  bytes.Int(1).Count(0);
  const CMenuItemArray loaded = LoadMenu(bytes.Get());
  EXPECT_EQ(loaded[0].m_strText, CString(u"Caf\u00E9"));
}

TEST(MenuItemTest, CopiesThreeLevelsDeeplySoThatTheCopyChangesAlone) {
  CMenuItem grandchild = Item(u"grandchild");
  CMenuItem child = Item(u"child");
  child.m_Items.push_back(grandchild);
  CMenuItem source = Item(u"source");
  source.m_Items.push_back(child);

  CMenuItem copy(source);
  // Changes the deepest level, where a copy that shared its children with the source would show
  // it.
  copy.m_Items[0].m_Items[0].m_strText = u"changed";
  copy.m_Items[0].m_Items[0].m_Items.push_back(Item(u"new"));
  EXPECT_EQ(source.m_Items[0].m_Items[0].m_strText, u"grandchild");
  EXPECT_TRUE(source.m_Items[0].m_Items[0].m_Items.empty());

  CMenuItem assigned;
  assigned = source;
  assigned.m_Items[0].m_Items[0].m_strURL = u"http://example.com";
  EXPECT_TRUE(source.m_Items[0].m_Items[0].m_strURL.IsEmpty());

  const CMenuItem& alias = source;
  // Assigning an item to itself must keep its children; clearing the list before copying would
  // lose them.
  source = alias;
  EXPECT_EQ(source.m_Items[0].m_Items[0].m_strText, u"grandchild");
}

// A store makes room for the whole record before writing it: exactly its bytes, never more,
// and never a step of growth under the writing.
TEST(MenuItemTest, StoresAMenuIntoRoomMadeOnceForExactlyItsBytes) {
  CMenuItem nested = Item(u"nested");
  nested.m_strURL = CString(u'u', 300);
  nested.m_Items.push_back(Item(u"leaf"));
  CMenuItem top = Item(u"top");
  top.m_Items.assign(3, nested);
  CMenuItemArray items{top, Item(u"")};
  CArchive archive;
  SerializeMenuItems(archive, items);
  EXPECT_EQ(archive.GetBuffer().capacity(), archive.GetBuffer().size());
  EXPECT_EQ(LoadMenu(archive.GetBuffer())[0].m_Items[2].m_Items[0].m_strText, u"leaf");

  CMenuBarItemArray clipboardItems{CMenuBarItem(top)};
  CArchive clipboard;
  SerializeMenuBarItems(clipboard, clipboardItems);
  EXPECT_EQ(clipboard.GetBuffer().capacity(), clipboard.GetBuffer().size());
}

TEST(MenuItemTest, LoadingResizesTheArrayToTheStoredCount) {
  // Starts with more items than the record holds, so that old ones left behind or new ones
  // appended would show in the size.
  CMenuItemArray items{Item(u"1"), Item(u"2"), Item(u"3")};
  CRecordTestBytes bytes;
  bytes.Count(1).Item(u"only", u"");
  CArchive archive(bytes.Get());
  SerializeMenuItems(archive, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].m_strText, u"only");
}

TEST(MenuItemTest, RefusesACountTheRestOfTheRecordCannotHoldBeforeMakingRoomForIt) {
  // The first case announces two items with one byte left. In the others FF FF leads to a 32-bit
  // count, and FF FF FF FF there leads on to a 64-bit one.
  const Bytes cases[] = {
      {0x02, 0x00, 0x00},
      {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
  };
  for (const Bytes& bytes : cases) {
    CMenuItemArray items;
    CArchive archive(bytes);
    EXPECT_THROW(SerializeMenuItems(archive, items), CArchiveException) << bytes.size();
  }
}

// The smallest item is five empty 8-bit strings, its expanded flag and its child count (11
// bytes), a clipboard node has no flag (7 bytes): a count beyond that is refused at once,
// before any node is read or made.
TEST(MenuItemTest, RefusesACountOfMoreNodesThanTheirSmallestRecordsCanFill) {
  const auto countThenZeros = [](std::size_t count, std::size_t zeros) {
    Bytes bytes{static_cast<std::uint8_t>(count), 0x00};
    bytes.resize(2 + zeros, 0x00);
    return bytes;
  };
  const auto loadItems = [](const Bytes& bytes) {
    CMenuItemArray items;
    CArchive archive(bytes);
    SerializeMenuItems(archive, items);
    return items.size();
  };
  const auto loadBarItems = [](const Bytes& bytes) {
    CMenuBarItemArray items;
    CArchive archive(bytes);
    SerializeMenuBarItems(archive, items);
    return items.size();
  };
  EXPECT_EQ(loadItems(countThenZeros(4, 4 * 11)), 4u);
  EXPECT_EQ(loadBarItems(countThenZeros(4, 4 * 7)), 4u);
  for (const auto& [load, bytes] :
       {std::pair{+loadItems, countThenZeros(4, 4 * 11 - 1)}, std::pair{+loadItems, countThenZeros(4, 4 * 7)},
        std::pair{+loadBarItems, countThenZeros(4, 4 * 7 - 1)}}) {
    try {
      load(bytes);
      ADD_FAILURE() << bytes.size() << " bytes loaded";
    } catch (const CArchiveException& error) {
      EXPECT_EQ(error.m_cause, CArchiveException::badIndex) << error.what();
      EXPECT_STREQ(error.what(), "count of 4 at byte 2 does not fit in the record");
    }
  }
}

TEST(MenuItemTest, AcceptsTheNestingLimitAndRefusesOneLevelMore) {
  // LoadMenu lets an exception through, so getting a result already shows that the deepest
  // permitted record loads to its end.
  const CMenuItemArray deepest = LoadMenu(NestedMenuRecord(CArchive::kMaxNesting));
  ASSERT_EQ(deepest.size(), 1u);

  CMenuItemArray items;
  const Bytes tooDeep = NestedMenuRecord(CArchive::kMaxNesting + 1);
  CArchive archive(tooDeep);
  EXPECT_THROW(SerializeMenuItems(archive, items), CArchiveException);
}

TEST(MenuItemTest, RefusesAMenuNestedAHundredThousandLevelsDeep) {
  CMenuItemArray items;
  const Bytes bytes = NestedMenuRecord(100000);
  CArchive archive(bytes);
  // The nesting limit has to end the descent in an exception that can be caught, long before this
  // many levels could use up the stack.
  EXPECT_THROW(SerializeMenuItems(archive, items), CArchiveException);
}
