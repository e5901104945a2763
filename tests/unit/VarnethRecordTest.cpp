#include "varneth/CZelvoraExtension.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "RecordTestBytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using varneth::CZelvoraExtension;

// The record of a new object, field by field.
Bytes NewObjectRecord() {
  CRecordTestBytes bytes;
  bytes.Int(101).Int(0).DefaultMenu().Text(u"Arial");
  bytes
      .Int(10)        // fontSize
      .Int(0)         // reservedInt1
      .Int(0xFFFFFF)  // textColor
      .Int(0x000000)  // reservedColor1
      .Int(0x424242)  // itemBackColor
      .Int(0xA9A9A9)  // reservedColor2
      .Int(0)         // fontStyle
      .Int(2)         // reservedInt2
      .Int(10)        // paddingLeft
      .Int(0)         // paddingTop
      .Int(10)        // paddingRight
      .Int(0)         // paddingBottom
      .Text(u"Menu")  // reservedText
      .Int(32)        // itemIconSize
      .Text(u"100")   // itemWidth
      .Int(1)         // animation
      .Int(200)       // duration
      .Int(0)         // easing
      .Int(24)        // buttonIconSize
      .Int(0)         // borderRadius
      .Int(0)         // borderWidth
      .Int(0xFFFFFF)  // iconColor
      .Int(0x424242)  // borderColor
      .Int(0x424242)  // buttonBackColor
      .Int(0xFFFFFF)  // iconHoverColor
      .Int(0x424242)  // backHoverColor
      .Int(0)         // closeOnLinkClick
      .Int(0);        // fixedPosition
  bytes.Pairs({{u"-1", u"10"}});
  return bytes.Get();
}

// Fields 1 to 32 with every number 1000 plus its field number, so that a field read into
// the wrong member shows; the breakpoint pairs follow only when given.
CRecordTestBytes NumberedFields(std::int32_t version) {
  CRecordTestBytes bytes;
  bytes.Int(version).Int(42);
  // The menu is field 3, a count followed by its items. The 0 given for Two arrives in
  // m_bExpanded.
  bytes.Count(2).Item(u"One", u"star").Item(u"Two", u"heart", 0);
  bytes.Text(u"Verdana");
  // Fields 17 and 19 are texts, which is why the numbers come in two loops with 1018 alone between
  // them.
  for (std::int32_t field = 5; field <= 16; ++field) bytes.Int(1000 + field);
  bytes.Text(u"Reserved").Int(1018).Text(u"12em");
  for (std::int32_t field = 20; field <= 32; ++field) bytes.Int(1000 + field);
  return bytes;
}

// The pairs hold no -1, so a load shows whether the entry of a new object survives it.
Bytes NumberedRecord(std::int32_t version) {
  CRecordTestBytes bytes = NumberedFields(version);
  bytes.Pairs({{u"0", u"14"}, {u"1", u"9"}});
  return bytes.Get();
}

// ASSERT_EQ leaves this function when the size is wrong, before menuItems is indexed; the calling
// test still runs on.
void ExpectNumberedFields(const CZelvoraExtension& object) {
  EXPECT_EQ(object.id, 42);
  ASSERT_EQ(object.menuItems.size(), 2u);
  EXPECT_EQ(object.menuItems[0].m_strText, u"One");
  EXPECT_EQ(object.menuItems[1].m_strIcon, u"heart");
  EXPECT_EQ(object.menuItems[1].m_bExpanded, 0);
  EXPECT_EQ(object.fontName, u"Verdana");
  EXPECT_EQ(object.fontSize, 1005);
  EXPECT_EQ(object.reservedInt1, 1006);
  EXPECT_EQ(object.textColor, 1007u);
  EXPECT_EQ(object.reservedColor1, 1008u);
  EXPECT_EQ(object.itemBackColor, 1009u);
  EXPECT_EQ(object.reservedColor2, 1010u);
  EXPECT_EQ(object.fontStyle, 1011);
  EXPECT_EQ(object.reservedInt2, 1012);
  EXPECT_EQ(object.paddingLeft, 1013);
  EXPECT_EQ(object.paddingTop, 1014);
  EXPECT_EQ(object.paddingRight, 1015);
  EXPECT_EQ(object.paddingBottom, 1016);
  EXPECT_EQ(object.reservedText, u"Reserved");
  EXPECT_EQ(object.itemIconSize, 1018);
  EXPECT_EQ(object.itemWidth, u"12em");
  EXPECT_EQ(object.animation, 1020);
  EXPECT_EQ(object.duration, 1021);
  EXPECT_EQ(object.easing, 1022);
  EXPECT_EQ(object.buttonIconSize, 1023);
  EXPECT_EQ(object.borderRadius, 1024);
  EXPECT_EQ(object.borderWidth, 1025);
  EXPECT_EQ(object.iconColor, 1026u);
  EXPECT_EQ(object.borderColor, 1027u);
  EXPECT_EQ(object.buttonBackColor, 1028u);
  EXPECT_EQ(object.iconHoverColor, 1029u);
  EXPECT_EQ(object.backHoverColor, 1030u);
  EXPECT_EQ(object.closeOnLinkClick, 1031);
  EXPECT_EQ(object.fixedPosition, 1032);
}

}  // namespace

TEST(VarnethRecordTest, StoresANewObjectAsTheDefaultRecord) {
  CZelvoraExtension object;
  EXPECT_EQ(StoreRecord(object), NewObjectRecord());
}

TEST(VarnethRecordTest, NewObjectHoldsTheDefaultsThatAreNotStored) {
  CZelvoraExtension object;
  EXPECT_EQ(object.rect, RECT{});
  EXPECT_EQ(object.currentBreakpoint, -1);
  EXPECT_EQ(object.breakpointData, MapOf({{u"-1", u"10"}}));
  EXPECT_TRUE(object.publishFolders.IsEmpty());
  EXPECT_EQ(object.GetVersion(), 10);
  EXPECT_EQ(object.UseDIV(), FALSE);
}

TEST(VarnethRecordTest, ReadsEveryFieldInRecordOrderAndStoresThemBackInTheSameOrder) {
  CZelvoraExtension object;
  LoadRecord(object, NumberedRecord(101));
  ExpectNumberedFields(object);
  // Loading adds the pairs to those already in the map, so the default -1 stays and three pairs
  // are stored where two were loaded. The expected record is therefore built anew below.
  EXPECT_EQ(object.breakpointData, MapOf({{u"-1", u"10"}, {u"0", u"14"}, {u"1", u"9"}}));

  CRecordTestBytes expected = NumberedFields(101);
  expected.Pairs({{u"-1", u"10"}, {u"0", u"14"}, {u"1", u"9"}});
  EXPECT_EQ(StoreRecord(object), expected.Get());
}

TEST(VarnethRecordTest, LoadsAVersion100RecordWithoutTheBreakpointMap) {
  const Bytes record = NumberedFields(100).Get();
  CZelvoraExtension object;
  // The archive is opened here directly to ask whether the load stopped exactly at the end:
  // version 100 ends with field 32, and reading pairs would run past it.
  CArchive archive(record);
  object.Serialize(archive);
  EXPECT_TRUE(archive.AtEnd());
  ExpectNumberedFields(object);
  EXPECT_EQ(object.breakpointData, MapOf({{u"-1", u"10"}}));
}

TEST(VarnethRecordTest, LeavesWhatFollowsAnOlderRecordUnread) {
  CRecordTestBytes bytes = NumberedFields(99);
  bytes.Pairs({{u"0", u"14"}});
  CZelvoraExtension object;
  CArchive archive(bytes.Get());
  object.Serialize(archive);
  // Left over are a count of 2 bytes and two texts, each with 4 bytes in front and 2 per
  // character: 6 bytes for "0" and 8 for "14".
  EXPECT_EQ(archive.GetRemaining(), 2u + 6u + 8u);
  EXPECT_EQ(object.breakpointData, MapOf({{u"-1", u"10"}}));
}

TEST(VarnethRecordTest, StoresVersion101WhateverVersionWasLoaded) {
  for (const std::int32_t version : {100, 101, 250}) {
    CZelvoraExtension object;
    // A version above 101 carries the pairs too, so 250 takes the full record. The number is
    // stored low byte first, which makes 101 the bytes 101, 0, 0, 0.
    LoadRecord(object, version >= 101 ? NumberedRecord(version) : NumberedFields(version).Get());
    const Bytes stored = StoreRecord(object);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), (Bytes{101, 0, 0, 0})) << version;
  }
}

// The second object already holds the defaults when it loads them, so five items instead of ten
// and a single pair show that nothing is doubled.
TEST(VarnethRecordTest, LoadsItsOwnRecordIntoAnEqualObject) {
  CZelvoraExtension first;
  const Bytes stored = StoreRecord(first);
  CZelvoraExtension second;
  LoadRecord(second, stored);
  EXPECT_EQ(StoreRecord(second), stored);
  EXPECT_EQ(second.breakpointData, MapOf({{u"-1", u"10"}}));
  ASSERT_EQ(second.menuItems.size(), 5u);
  EXPECT_EQ(second.menuItems[4].m_strText, u"About");
  EXPECT_EQ(second.menuItems[4].m_strIcon, u"user");
}

// The values differ from those of a new object, so a field lost on the way would show as its
// default. The -3 and 0xFFFFFFFF check that the sign and all 32 bits are kept.
TEST(VarnethRecordTest, KeepsTheFieldsNoDialogEditsThroughStoreAndLoad) {
  CZelvoraExtension object;
  object.reservedText = u"Kept";
  object.reservedInt1 = -3;
  object.reservedInt2 = INT_MAX;
  object.reservedColor1 = 0x123456;
  object.reservedColor2 = 0xFFFFFFFF;
  object.paddingTop = 7;
  object.paddingBottom = 8;
  object.itemIconSize = 40;
  object.borderRadius = 5;
  object.borderWidth = 2;
  object.borderColor = 0x0000FF;
  CZelvoraExtension loaded;
  LoadRecord(loaded, StoreRecord(object));
  EXPECT_EQ(loaded.reservedText, u"Kept");
  EXPECT_EQ(loaded.reservedInt1, -3);
  EXPECT_EQ(loaded.reservedInt2, INT_MAX);
  EXPECT_EQ(loaded.reservedColor1, 0x123456u);
  EXPECT_EQ(loaded.reservedColor2, 0xFFFFFFFFu);
  EXPECT_EQ(loaded.paddingTop, 7);
  EXPECT_EQ(loaded.paddingBottom, 8);
  EXPECT_EQ(loaded.itemIconSize, 40);
  EXPECT_EQ(loaded.borderRadius, 5);
  EXPECT_EQ(loaded.borderWidth, 2);
  EXPECT_EQ(loaded.borderColor, 0x0000FFu);
}

TEST(VarnethRecordTest, LoadingReplacesTheMenu) {
  CZelvoraExtension object;
  // The five default items and this one make six before the load; the two of the record are all
  // that remain.
  object.menuItems.push_back(CMenuItem());
  LoadRecord(object, NumberedRecord(101));
  ASSERT_EQ(object.menuItems.size(), 2u);
  EXPECT_EQ(object.menuItems[0].m_strText, u"One");
}

// The pairs end a record of version 101, so even the last byte is one that the load needs.
TEST(VarnethRecordTest, RefusesTheRecordCutAtEveryLength) {
  ExpectEveryCutRecordRefused<CZelvoraExtension>(NewObjectRecord());
  ExpectEveryCutRecordRefused<CZelvoraExtension>(NumberedRecord(101));
}

TEST(VarnethRecordTest, RefusesAPairCountTheRestOfTheRecordCannotHold) {
  CRecordTestBytes bytes = NumberedFields(101);
  // A count word of 0xFFFF says, as in MFC archives, that a 32-bit count follows: 2147483647 pairs
  // here, with half a pair behind it.
  bytes.Word(0xFFFF).Int(0x7FFFFFFF).Text(u"0");
  CZelvoraExtension object;
  EXPECT_THROW(LoadRecord(object, bytes.Get()), CArchiveException);
}

TEST(VarnethRecordTest, RefusesAMenuNestedAHundredThousandLevelsDeep) {
  CRecordTestBytes bytes;
  // The menu comes right after version and id. No later field is needed, as the load has to throw
  // inside the menu.
  bytes.Int(101).Int(0).Append(NestedMenuRecord(100000));
  CZelvoraExtension object;
  EXPECT_THROW(LoadRecord(object, bytes.Get()), CArchiveException);
}
