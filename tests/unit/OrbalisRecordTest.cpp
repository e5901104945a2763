/*
 * Checks the binary record in which the extension is stored and from which it is loaded, byte by
 * byte and member by member. One record describes a new object, the other fills its fields with
 * telltale numbers, and ExpectNumberedFields knows which member each number belongs to. Storing
 * writes version 100 whatever version was loaded. Loading replaces the plain fields and the menu
 * but merges the breakpoints into those already present. Records that are cut short, claim too
 * many pairs or nest too deeply must end in a CArchiveException.
 */
#include "orbalis/CZelvoraExtension.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "RecordTestBytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using orbalis::CZelvoraExtension;

// The record of a new object, field by field.
Bytes NewObjectRecord() {
  // The record opens with the version 100 and the id 0, followed by the menu and the caption font.
  // After these come 21 plain integers, whose order is the file format: moving one breaks records
  // already stored.
  CRecordTestBytes bytes;
  bytes.Int(100).Int(0).DefaultMenu().Text(u"Arial");
  bytes
      .Int(10)        // fontSize
      .Int(1)         // alignment
      .Int(0x424242)  // textColor
      .Int(0x000000)  // textHoverColor
      .Int(0x424242)  // backColor
      .Int(0)         // fontStyle
      .Int(2)         // reserved1
      .Int(10)        // padding
      .Int(24)        // iconSize
      .Int(1)         // reserved2
      .Int(200)       // duration
      .Int(0)         // easing
      .Int(0xFFFFFF)  // iconColor
      .Int(0xDEDEDE)  // iconHoverColor
      .Int(0)         // reserved4
      .Int(0)         // reserved3
      .Int(0x000000)  // shadowColor
      .Int(0)         // shadowOffsetX
      .Int(6)         // shadowOffsetY
      .Int(30)        // shadowBlur
      .Int(51);       // shadowAlpha
  bytes.Pairs({{u"-1", u"10"}});
  bytes.Text(u"Font Awesome").Int(0);
  return bytes.Get();
}

// A record whose fields 5 to 25 hold 1000 plus their field number, so that a field read
// into the wrong member shows.
Bytes NumberedRecord(std::int32_t version,
                     std::initializer_list<CTextPair> pairs = {{u"0", u"14"}, {u"768", u"12|x"}}) {
  // An item is stored as caption, address, target, icon, a second copy of the caption, the
  // expanded flag and the number of its children, which then follow in the same form. The one
  // child here checks that reading returns to the outer fields after the nested list.
  CRecordTestBytes bytes;
  bytes.Int(version).Int(42);
  bytes.Count(1).Text(u"Only").Text(u"http://example.com/").Text(u"_blank").Text(u"star").Text(u"Only").Int(0).Count(1);
  bytes.Item(u"Child", u"");
  bytes.Text(u"Verdana");
  // Field 5 becomes 1005 and is the font size, field 25 becomes 1025 and is the shadow's alpha.
  for (std::int32_t field = 5; field <= 25; ++field) bytes.Int(1000 + field);
  bytes.Pairs(pairs);
  bytes.Text(u"Material Icons").Int(1);
  return bytes.Get();
}

// The values follow the record order, in which reserved4 comes before reserved3. A failed ASSERT
// only leaves this helper, so a calling test still runs its remaining checks.
void ExpectNumberedFields(const CZelvoraExtension& object) {
  EXPECT_EQ(object.id, 42);
  ASSERT_EQ(object.menuItems.size(), 1u);
  const CMenuItem& item = object.menuItems[0];
  EXPECT_EQ(item.m_strText, u"Only");
  EXPECT_EQ(item.m_strURL, u"http://example.com/");
  EXPECT_EQ(item.m_strTarget, u"_blank");
  EXPECT_EQ(item.m_strIcon, u"star");
  EXPECT_EQ(item.m_strTextCopy, u"Only");
  EXPECT_EQ(item.m_bExpanded, 0);
  ASSERT_EQ(item.m_Items.size(), 1u);
  EXPECT_EQ(item.m_Items[0].m_strText, u"Child");
  EXPECT_EQ(object.fontName, u"Verdana");
  EXPECT_EQ(object.fontSize, 1005);
  EXPECT_EQ(object.alignment, 1006);
  EXPECT_EQ(object.textColor, 1007u);
  EXPECT_EQ(object.textHoverColor, 1008u);
  EXPECT_EQ(object.backColor, 1009u);
  EXPECT_EQ(object.fontStyle, 1010);
  EXPECT_EQ(object.reserved1, 1011);
  EXPECT_EQ(object.padding, 1012);
  EXPECT_EQ(object.iconSize, 1013);
  EXPECT_EQ(object.reserved2, 1014);
  EXPECT_EQ(object.duration, 1015);
  EXPECT_EQ(object.easing, 1016);
  EXPECT_EQ(object.iconColor, 1017u);
  EXPECT_EQ(object.iconHoverColor, 1018u);
  EXPECT_EQ(object.reserved4, 1019);
  EXPECT_EQ(object.reserved3, 1020);
  EXPECT_EQ(object.shadowColor, 1021u);
  EXPECT_EQ(object.shadowOffsetX, 1022);
  EXPECT_EQ(object.shadowOffsetY, 1023);
  EXPECT_EQ(object.shadowBlur, 1024);
  EXPECT_EQ(object.shadowAlpha, 1025);
  EXPECT_EQ(object.iconFontFamily, u"Material Icons");
  EXPECT_EQ(object.publishIconsAsSvg, TRUE);
}

}  // namespace

TEST(OrbalisRecordTest, StoresANewObjectAsTheDefaultRecord) {
  CZelvoraExtension object;
  EXPECT_EQ(StoreRecord(object), NewObjectRecord());
}

TEST(OrbalisRecordTest, NewObjectHoldsTheDefaultsThatAreNotStored) {
  // These members are not part of the record, apart from the breakpoint map, so a comparison of
  // stored bytes would not notice a wrong starting value.
  CZelvoraExtension object;
  EXPECT_EQ(object.rect, RECT{});
  EXPECT_EQ(object.currentBreakpoint, -1);
  EXPECT_EQ(object.breakpointData, MapOf({{u"-1", u"10"}}));
  EXPECT_TRUE(object.publishFolders.IsEmpty());
  EXPECT_TRUE(object.fontLibraryFolder.IsEmpty());
  EXPECT_TRUE(object.fontAwesomeFolder.IsEmpty());
  EXPECT_TRUE(object.glyphCache.IsEmpty());
  EXPECT_EQ(object.GetVersion(), 11);
  EXPECT_EQ(object.UseDIV(), TRUE);
}

TEST(OrbalisRecordTest, ReadsEveryFieldInRecordOrderAndStoresThemBackInTheSameOrder) {
  CZelvoraExtension object;
  LoadRecord(object, NumberedRecord(100));
  ExpectNumberedFields(object);
  EXPECT_EQ(object.breakpointData, MapOf({{u"-1", u"10"}, {u"0", u"14"}, {u"768", u"12|x"}}));
  // Two pairs went in and three come out: the object's own pair for -1 is not removed by loading,
  // so it is stored along with the two from the record.
  EXPECT_EQ(StoreRecord(object), NumberedRecord(100, {{u"-1", u"10"}, {u"0", u"14"}, {u"768", u"12|x"}}));
}

// The version is read but selects no other layout, not even for negative or extreme numbers. It is
// not kept either, since the record written afterwards says 100 again.
TEST(OrbalisRecordTest, ReadsARecordOfAnyVersionNumberLikeVersion100) {
  for (const std::int32_t version : {0, 1, 99, 101, 102, -1, INT_MAX, INT_MIN}) {
    CZelvoraExtension object;
    LoadRecord(object, NumberedRecord(version));
    ExpectNumberedFields(object);
    EXPECT_EQ(StoreRecord(object), NumberedRecord(100, {{u"-1", u"10"}, {u"0", u"14"}, {u"768", u"12|x"}})) << version;
  }
}

TEST(OrbalisRecordTest, LoadsItsOwnRecordIntoAnEqualObject) {
  CZelvoraExtension first;
  const Bytes stored = StoreRecord(first);
  CZelvoraExtension second;
  LoadRecord(second, stored);
  EXPECT_EQ(StoreRecord(second), stored);
  // The key -1 is both in the new object and in the record, and must still appear only once after
  // the merge.
  EXPECT_EQ(second.breakpointData, MapOf({{u"-1", u"10"}}));
  ASSERT_EQ(second.menuItems.size(), 5u);
  EXPECT_EQ(second.menuItems[2].m_strText, u"Contact");
  EXPECT_EQ(second.menuItems[2].m_strIcon, u"envelope");
}

// A key that is not yet in the map is added beside the others. A key that is already there takes
// the stored value, as -1 goes from 10 to 16 in the second half.
TEST(OrbalisRecordTest, MergesTheStoredBreakpointsIntoTheMapItHolds) {
  CZelvoraExtension object;
  LoadRecord(object, NumberedRecord(100, {{u"0", u"14"}}));
  EXPECT_EQ(object.breakpointData, MapOf({{u"-1", u"10"}, {u"0", u"14"}}));
  EXPECT_EQ(object.fontSize, 1005);

  CZelvoraExtension replaced;
  LoadRecord(replaced, NumberedRecord(100, {{u"-1", u"16"}}));
  EXPECT_EQ(replaced.breakpointData, MapOf({{u"-1", u"16"}}));
}

TEST(OrbalisRecordTest, KeepsTheReservedFieldsThroughStoreAndLoad) {
  CZelvoraExtension object;
  // The four values all differ, so two fields swapped in only one of the directions would be
  // noticed, and the two extremes show that the full 32 bits survive.
  object.reserved1 = -5;
  object.reserved2 = 77;
  object.reserved3 = INT_MAX;
  object.reserved4 = INT_MIN;
  CZelvoraExtension loaded;
  LoadRecord(loaded, StoreRecord(object));
  EXPECT_EQ(loaded.reserved1, -5);
  EXPECT_EQ(loaded.reserved2, 77);
  EXPECT_EQ(loaded.reserved3, INT_MAX);
  EXPECT_EQ(loaded.reserved4, INT_MIN);
}

TEST(OrbalisRecordTest, LoadingReplacesTheMenuAndLeavesTheCurrentBreakpoint) {
  CZelvoraExtension object;
  // With the five default links the menu now has seven items, so a load that appended would leave
  // eight instead of one. The current breakpoint is not in the record and therefore keeps its 2.
  object.menuItems.push_back(CMenuItem());
  object.menuItems.push_back(CMenuItem());
  object.currentBreakpoint = 2;
  LoadRecord(object, NumberedRecord(100));
  ASSERT_EQ(object.menuItems.size(), 1u);
  EXPECT_EQ(object.menuItems[0].m_strText, u"Only");
  EXPECT_EQ(object.currentBreakpoint, 2);
}

TEST(OrbalisRecordTest, StoresTheFontLibraryFoldersItIsGiven) {
  CZelvoraExtension object;
  object.SetFontLibraryFolder(u"/fonts/library", u"/fonts/awesome");
  EXPECT_EQ(object.fontLibraryFolder, u"/fonts/library");
  EXPECT_EQ(object.fontAwesomeFolder, u"/fonts/awesome");
  // A null pointer is accepted for either folder and clears the earlier path.
  object.SetFontLibraryFolder(nullptr, nullptr);
  EXPECT_TRUE(object.fontLibraryFolder.IsEmpty());
  EXPECT_TRUE(object.fontAwesomeFolder.IsEmpty());
}

// The second record adds what the first cannot cover: a child item and breakpoints of its own, so
// that cuts also fall inside those parts.
TEST(OrbalisRecordTest, RefusesTheRecordCutAtEveryLength) {
  ExpectEveryCutRecordRefused<CZelvoraExtension>(NewObjectRecord());
  ExpectEveryCutRecordRefused<CZelvoraExtension>(NumberedRecord(100));
}

TEST(OrbalisRecordTest, RefusesAPairCountTheRestOfTheRecordCannotHold) {
  Bytes record = NumberedRecord(100, {});
  // Cut at the pair count and put a count of four thousand million pairs there instead.
  const std::size_t tail = 2 + (4 + 2 * 14) + 4;
  // The tail is the 2-byte pair count, the family name with its 4-byte length prefix and 14
  // characters of 2 bytes each, and the 4-byte SVG flag, 38 bytes together. It depends on the name
  // Material Icons in NumberedRecord.
  record.resize(record.size() - tail);
  // FF FF announces a 32-bit count, FE FF FF FF is that count, 4294967294, low byte first, and the
  // last four bytes are a single empty text. The map must still hold just its default pair
  // afterwards.
  record.insert(record.end(), {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00});
  CZelvoraExtension object;
  EXPECT_THROW(LoadRecord(object, record), CArchiveException);
  EXPECT_EQ(object.breakpointData, MapOf({{u"-1", u"10"}}));
}

TEST(OrbalisRecordTest, RefusesAMenuNestedAHundredThousandLevelsDeep) {
  CRecordTestBytes bytes;
  // The version and the id come first, so the nested menu stands where the reader expects one.
  // Reading it by unlimited recursion would exhaust the stack, so the depth has to be refused with
  // an exception.
  bytes.Int(100).Int(0).Append(NestedMenuRecord(100000));
  CZelvoraExtension object;
  EXPECT_THROW(LoadRecord(object, bytes.Get()), CArchiveException);
}
