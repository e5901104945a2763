/*
 * Checks the UTF-8 conversions and the scanning functions against plain versions that go one unit
 * at a time. Random texts of 0 to 80 units go through both, and the results must be equal. Each
 * test seeds its generator with a fixed number, so a round reported as failing comes up again in
 * the next run of the same build.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/CString.h"
#include "platform/TextScan.h"

namespace {

// UTF-8 of UTF-16 text one unit at a time, as the block-wise conversion must give it.
std::string Utf8ByUnits(const std::u16string& text) {
  std::string out;
  // Appends one code point. The first byte tells the length and carries the highest bits, and each
  // further byte carries six more. 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
  const auto put = [&out](char32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // A high surrogate counts only with a low one right after it; the size test comes first so
    // that a high one at the end is not read past.
    const bool pair =
        unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (pair) {
      // Each half carries ten bits: 0xD83C 0xDFE0 gives 0x10000 + 0xF000 + 0x3E0 = 0x1F3E0, four
      // bytes. The second half is then skipped.
      put(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      // A lone surrogate has no UTF-8 form and becomes U+FFFD, three bytes.
      put(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
  }
  return out;
}

// Mostly ASCII, as pages are, with every other kind of unit now and then, so that runs end
// at every place within and between blocks.
std::u16string RandomText(std::mt19937& random) {
  // Values on both sides of the steps from one to two and from two to three bytes, and surrogates.
  // These are drawn singly, so pairs and lone halves both turn up.
  static const char16_t kRare[] = {0x7F, 0x80, 0xE9, 0x7FF, 0x800, 0xFFFD, 0xD83C, 0xDFE0, 0xD800, 0xDC00, 0xFFFF};
  std::uniform_int_distribution<int> length(0, 80);
  std::uniform_int_distribution<int> choice(0, 99);
  std::uniform_int_distribution<int> ascii(0, 0x7F);
  std::uniform_int_distribution<int> rare(0, sizeof kRare / sizeof kRare[0] - 1);
  std::u16string text(static_cast<std::size_t>(length(random)), u' ');
  // About 7 units in 100 are rare ones. The ASCII range starts at 0, so texts hold null units that
  // must not end them.
  for (char16_t& unit : text) unit = choice(random) < 93 ? static_cast<char16_t>(ascii(random)) : kRare[rare(random)];
  return text;
}

}  // namespace

TEST(TextScanTest, BlockwiseConversionsAgreeWithConvertingUnitByUnit) {
  std::mt19937 random(14);
  for (int round = 0; round < 3000; ++round) {
    const std::u16string text = RandomText(random);
    const std::string utf8 = Utf8ByUnits(text);
    ASSERT_EQ(CString(text).ToUtf8(), utf8) << round;
    // What UTF-8 gives back: the text with each lone surrogate replaced.
    CString back;
    // The strict conversion has to succeed, since the bytes no longer hold a surrogate.
    ASSERT_TRUE(CString::TryFromUtf8(utf8, back)) << round;
    EXPECT_EQ(back.ToUtf8(), utf8) << round;
    EXPECT_EQ(CString::FromUtf8(utf8).Str(), back.Str()) << round;
  }
}

TEST(TextScanTest, FindsUnitsAndAsciiRunsAtEveryPlaceOfABlock) {
  std::mt19937 random(41);
  for (int round = 0; round < 3000; ++round) {
    const std::u16string text = RandomText(random);
    const std::u16string_view view = text;
    std::size_t ascii = 0;
    while (ascii < text.size() && text[ascii] < 0x80) ++ascii;
    ASSERT_EQ(AsciiPrefixLength(view), ascii) << round;
    const std::string bytes = Utf8ByUnits(text);
    std::size_t asciiBytes = 0;
    while (asciiBytes < bytes.size() && static_cast<unsigned char>(bytes[asciiBytes]) < 0x80) ++asciiBytes;
    ASSERT_EQ(AsciiPrefixLength(std::string_view(bytes)), asciiBytes) << round;
    for (const char16_t unit : {u'$', u'\0', char16_t(0xE9), char16_t(0xFFFF)}) {
      // Starting at the end must find nothing, and in an empty text all three starts are 0.
      for (std::size_t from : {std::size_t{0}, text.size() / 3, text.size()}) {
        ASSERT_EQ(FindCodeUnit(view, unit, from), view.find(unit, from)) << round;
      }
    }
  }
}
