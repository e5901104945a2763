/*
 * Pins the byte format of the archive by comparing written bytes with literals, then reading them
 * back through a second archive. Integers are little-endian, while counts and string lengths start
 * in a short form and escape to wider ones. Strings come with a Unicode marker or, when read, as
 * plain 8-bit text. Later tests cover truncated records, borrowed and owned bytes, reserved room
 * and the size predictions, which must agree with what the writer really produces.
 */
#include "platform/CArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The record header of a Unicode string: the marker and the length in its form, written
// out independently of the archive.
Bytes UnicodeHeader(std::uint64_t length) {
  // A byte of 0xFF escapes to a word, so 254 is the longest length that fits in one byte.
  Bytes header = {0xFF, 0xFE, 0xFF};
  if (length < 0xFF) {
    header.push_back(static_cast<std::uint8_t>(length));
  } else if (length < 0xFFFE) {
    // The word form ends at 0xFFFD, because the word 0xFFFE after 0xFF is the Unicode marker
    // itself. A length of 255 gives FF FF 00 after the marker.
    header.insert(header.end(), {0xFF, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8)});
  } else {
    header.insert(header.end(), {0xFF, 0xFF, 0xFF});
    // Emits four bytes, lowest first: 0xFFFE becomes FE FF 00 00.
    for (int shift = 0; shift < 32; shift += 8) header.push_back(static_cast<std::uint8_t>(length >> shift));
  }
  return header;
}

// Also checks that the string used up its record exactly, so a length read in the wrong form shows
// up even when the text happens to match.
CString ReadStringFrom(const Bytes& bytes) {
  CArchive archive(bytes);
  CString text = archive.ReadString();
  EXPECT_TRUE(archive.AtEnd());
  return text;
}

}  // namespace

TEST(ArchiveTest, WritesIntegersLittleEndian) {
  CArchive archive;
  archive.WriteInt(-2);
  archive.WriteDWord(0x00DEBC9A);
  archive.WriteWord(0x1234);
  archive.WriteByte(0x7F);
  EXPECT_EQ(archive.GetBuffer(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x9A, 0xBC, 0xDE, 0x00, 0x34, 0x12, 0x7F}));

  // The bytes carry no type tags, so the reads must repeat the order and widths of the writes.
  CArchive reading(archive.GetBuffer());
  EXPECT_EQ(reading.ReadInt(), -2);
  EXPECT_EQ(reading.ReadDWord(), 0x00DEBC9Au);
  EXPECT_EQ(reading.ReadWord(), 0x1234);
  EXPECT_EQ(reading.ReadByte(), 0x7F);
  EXPECT_TRUE(reading.AtEnd());
}

TEST(ArchiveTest, WritesCountsInOneWordBelowTheEscapeAndWithTheEscapeFromItOn) {
  // Unlike a string length, a count of 0xFFFE still fits in the plain word; 0xFFFF is the escape,
  // so that value itself needs the 32-bit form.
  const struct {
    std::uint64_t count;
    Bytes bytes;
  } cases[] = {
      {0, {0x00, 0x00}},
      {5, {0x05, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
  };
  for (const auto& [count, bytes] : cases) {
    CArchive archive;
    archive.WriteCount(count);
    EXPECT_EQ(archive.GetBuffer(), bytes) << count;
    CArchive reading(bytes);
    EXPECT_EQ(reading.ReadCount(), count);
    EXPECT_TRUE(reading.AtEnd());
  }
}

TEST(ArchiveTest, ReadsTheSixtyFourBitCountEscape) {
  // The word FFFF escapes to 32 bits and FFFFFFFF escapes again to 64 bits; the low half 5 and the
  // high half 2 follow, lowest byte first.
  const Bytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
  CArchive archive(bytes);
  EXPECT_EQ(archive.ReadCount(), 0x0000000200000005ull);
  EXPECT_TRUE(archive.AtEnd());
}

TEST(ArchiveTest, WritesStringsWithTheMarkerAndTheShortestLengthForm) {
  // The lengths sit on both sides of each switch of form: 254 and 255, then 0xFFFD and 0xFFFE.
  for (const int length : {0, 1, 254, 255, 0xFFFD, 0xFFFE, 0x10000}) {
    const CString text(u'x', length);
    CArchive archive;
    archive.WriteString(text);
    Bytes expected = UnicodeHeader(static_cast<std::uint64_t>(length));
    for (int i = 0; i < length; ++i) expected.insert(expected.end(), {'x', 0x00});
    EXPECT_EQ(archive.GetBuffer(), expected) << length;
    EXPECT_EQ(ReadStringFrom(archive.GetBuffer()), text) << length;
  }
}

TEST(ArchiveTest, TellsTheOneByteLengthOf254FromTheWordLengthOf255) {
  CArchive archive;
  archive.WriteString(CString(u'a', 254));
  archive.WriteString(CString(u'b', 255));
  const Bytes& bytes = archive.GetBuffer();
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0xFF, 0xFE, 0xFF, 0xFE}));
  // The first string takes a 4-byte header and 254 two-byte units, so the second starts at 512.
  const std::size_t second = 4 + 2 * 254;
  EXPECT_EQ(Bytes(bytes.begin() + second, bytes.begin() + second + 6), (Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}));
  EXPECT_EQ(bytes.size(), second + 6 + 2 * 255);
}

TEST(ArchiveTest, WritesTheEmptyStringAsFourBytes) {
  CArchive archive;
  archive.WriteString(CString());
  EXPECT_EQ(archive.GetBuffer(), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
}

TEST(ArchiveTest, KeepsCharactersOutsideTheBasicPlaneAsSurrogatePairs) {
  const CString text = CString::FromUtf8("\xF0\x9F\x8F\xA0");
  CArchive archive;
  archive.WriteString(text);
  // The length byte counts UTF-16 units, not characters: the pair D83C DFE0 is stored as 2, each
  // unit low byte first.
  EXPECT_EQ(archive.GetBuffer(), (Bytes{0xFF, 0xFE, 0xFF, 0x02, 0x3C, 0xD8, 0xE0, 0xDF}));
  EXPECT_EQ(ReadStringFrom(archive.GetBuffer()), text);
}

TEST(ArchiveTest, ReadsEightBitStringsAsWindows1252) {
  // Without the marker the first byte is already the length, and each following byte is one
  // character.
  EXPECT_EQ(ReadStringFrom({0x00}), CString());
  EXPECT_EQ(ReadStringFrom({0x05, 'c', 0xE9, 0x80, 0x93, 0xA0}), CString(u"c\u00E9\u20AC\u201C\u00A0"));
  // The five bytes Windows-1252 leaves unassigned keep their own value.
  EXPECT_EQ(ReadStringFrom({0x02, 0x81, 0x9D}), CString(u"\u0081\u009D"));
}

TEST(ArchiveTest, ReadsTheLongLengthFormsOfEightBitStrings) {
  // 0xFF announces a word length, and 00 01 reads as 256.
  Bytes wordLength = {0xFF, 0x00, 0x01};
  wordLength.insert(wordLength.end(), 256, 'w');
  EXPECT_EQ(ReadStringFrom(wordLength), CString(u'w', 256));

  // The reader accepts a wider form than the length needs: here a 32-bit length holds just 4.
  Bytes dwordLength = {0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x00, 0x00, 'a', 'b', 'c', 'd'};
  EXPECT_EQ(ReadStringFrom(dwordLength), CString(u"abcd"));
}

TEST(ArchiveTest, RefusesAValueThatRunsPastTheEnd) {
  const Bytes three = {0x01, 0x02, 0x03};
  CArchive archive(three);
  EXPECT_THROW(archive.ReadInt(), CArchiveException);

  CArchive empty(Bytes{});
  EXPECT_THROW(empty.ReadCount(), CArchiveException);
  // The escape promises four more bytes, but one is left.
  CArchive cutCount(Bytes{0xFF, 0xFF, 0x01});
  EXPECT_THROW(cutCount.ReadCount(), CArchiveException);
}

TEST(ArchiveTest, RefusesAStringLongerThanTheRestOfTheRecordBeforeMakingRoomForIt) {
  // Each length exceeds what is left: the first asks for 3 units, 6 bytes, with 5 remaining, and
  // the fourth for 9 bytes with 2 remaining.
  const Bytes cases[] = {
      {0xFF, 0xFE, 0xFF, 0x03, 'a', 0x00, 'b', 0x00, 'c'},
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0x00},
      // A 64-bit length that no allocation could serve.
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x40},
      {0x09, 'a', 'b'},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x40},
  };
  for (const Bytes& bytes : cases) {
    CArchive archive(bytes);
    EXPECT_THROW(archive.ReadString(), CArchiveException) << bytes.size();
  }
}

TEST(ArchiveTest, ChecksACountAgainstWhatTheRestOfTheRecordCanHold) {
  const Bytes twelve(12, 0);
  const CArchive archive(twelve);
  // Three items of 4 bytes fill the 12 exactly, which is allowed; a fourth would need 16.
  EXPECT_NO_THROW(archive.CheckCount(3, 4));
  EXPECT_THROW(archive.CheckCount(4, 4), CArchiveException);
  EXPECT_THROW(archive.CheckCount(0xFFFFFFFFFFFFFFFFull, 1), CArchiveException);
}

TEST(ArchiveTest, ReadsBorrowedBytesWhereTheyAreAndTakenBytesWithoutTheCaller) {
  Bytes bytes = {0x2A, 0x00, 0x00, 0x00};
  // The vector must outlive the borrowing archive and must not reallocate while it is read.
  CArchive borrowing = CArchive::Borrowing(bytes);
  // The borrowed bytes are read in place, as they are when read.
  bytes[0] = 0x2B;
  EXPECT_EQ(borrowing.ReadInt(), 0x2B);
  EXPECT_TRUE(borrowing.AtEnd());

  // The temporary vector is gone after this line, so the archive has to hold the bytes itself and
  // carry them along when moved.
  CArchive taking(Bytes{0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00});
  CArchive moved = std::move(taking);
  EXPECT_EQ(moved.ReadString(), CString(u"a"));
  EXPECT_TRUE(moved.AtEnd());
}

TEST(ArchiveTest, HandsOutWhatWasWrittenWhateverRoomWasMadeAhead) {
  CArchive archive;
  archive.Reserve(1000);
  archive.WriteWord(0x0201);
  // Reserved room is not content: the buffer shows 2 bytes, not 1000.
  EXPECT_EQ(archive.GetBuffer(), (Bytes{0x01, 0x02}));
  // Writing goes on after the bytes were handed out, beyond the room made ahead too.
  archive.WriteString(CString(u'x', 600));
  archive.WriteByte(0x07);
  const Bytes& bytes = archive.GetBuffer();
  // 2 for the word, 6 for the string header, 1200 for 600 units and 1 for the last byte: 1209,
  // past the 1000 reserved.
  ASSERT_EQ(bytes.size(), 2 + 6 + 1200 + 1u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0x01, 0x02, 0xFF, 0xFE, 0xFF, 0xFF, 0x58, 0x02}));
  EXPECT_EQ(bytes.back(), 0x07);
}

TEST(ArchiveTest, TellsTheStoredSizeOfCountsAndStringsInEveryLengthForm) {
  for (const std::uint64_t count : {0ull, 0xFFFEull, 0xFFFFull, 0x12345ull}) {
    CArchive archive;
    archive.WriteCount(count);
    // The sizes are 2 bytes up to 0xFFFE and 6 from 0xFFFF on.
    EXPECT_EQ(CArchive::StoredCountSize(count), archive.GetBuffer().size()) << count;
  }
  for (const int length : {0, 254, 255, 0xFFFD, 0xFFFE, 0x10000}) {
    const CString text(u'x', length);
    CArchive archive;
    archive.WriteString(text);
    // Headers take 4, 6 or 10 bytes: length 254 gives 4 + 508 = 512, and 255 gives 6 + 510 = 516.
    EXPECT_EQ(CArchive::StoredStringSize(text), archive.GetBuffer().size()) << length;
  }
}
