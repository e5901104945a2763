#include "host/publish/resources/CCharacterSet.h"

#include <array>
#include <bit>
#include <optional>

#include "host/base/CharacterReferences.h"
#include "host/publish/resources/HtmlCharacterReferences.h"
#include "platform/TextScan.h"
#include "platform/Utf16.h"

namespace {

constexpr char32_t kCodePointCount = 0x110000;
constexpr std::size_t kWordBits = 64;

// The longest numbers are far shorter than this; a ";" further on ends no reference.
constexpr std::size_t kLongestNumber = 32;

// The character of the numeric reference that starts after "&#" at `position`, or nothing.
// The ";" is looked for no further than a number reaches, so that a text of many "&#" without
// one is read in one pass.
std::optional<char32_t> NumericReferenceAt(std::u16string_view html, std::size_t position) {
  const std::size_t length = html.substr(position, kLongestNumber + 1).find(u';');
  if (length == std::u16string_view::npos || length == 0) return std::nullopt;
  return NumericReferenceCode(html.substr(position, length));
}

}  // namespace

CCharacterSet::CCharacterSet() : bits_(kCodePointCount / kWordBits, 0) {}

void CCharacterSet::Add(char32_t codePoint) { AddNew(codePoint, nullptr); }

void CCharacterSet::AddNew(char32_t codePoint, std::vector<char32_t>* added) {
  if (codePoint >= kCodePointCount) return;
  std::uint64_t& word = bits_[codePoint / kWordBits];
  const std::uint64_t bit = std::uint64_t{1} << (codePoint % kWordBits);
  if (added != nullptr && (word & bit) == 0) added->push_back(codePoint);
  word |= bit;
}

void CCharacterSet::AddHtml(std::u16string_view html, std::vector<char32_t>* added) {
  // A page is almost all plain ASCII: its runs are only marked, a block at a time, and the
  // few references found by their "&".
  std::array<bool, 0x80> ascii{};
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t run = AsciiPrefixLength(html.substr(i));
    for (const char16_t unit : html.substr(i, run)) ascii[unit] = true;
    i += run;
    if (i == html.size()) break;
    const char16_t unit = html[i];
    if (IsHighSurrogate(unit) && i + 1 < html.size() && IsLowSurrogate(html[i + 1])) {
      AddNew(CodePointOfPair(unit, html[i + 1]), added);
      i += 2;
    } else {
      AddNew(unit, added);
      ++i;
    }
  }
  for (char32_t unit = 0; unit < ascii.size(); ++unit) {
    if (ascii[unit]) AddNew(unit, added);
  }
  for (std::size_t at = FindCodeUnit(html, u'&'); at != std::u16string_view::npos;
       at = FindCodeUnit(html, u'&', at + 1)) {
    if (at + 1 < html.size() && html[at + 1] == u'#') {
      if (const std::optional<char32_t> referenced = NumericReferenceAt(html, at + 2)) AddNew(*referenced, added);
    } else if (const HtmlNamedReference* named = NamedReferenceAt(html.substr(at + 1))) {
      AddNew(named->first, added);
      if (named->second != 0) AddNew(named->second, added);
    }
  }
}

bool CCharacterSet::Contains(char32_t codePoint) const {
  return codePoint < kCodePointCount && (bits_[codePoint / kWordBits] >> (codePoint % kWordBits) & 1) != 0;
}

std::vector<char32_t> CCharacterSet::CodePoints() const {
  std::vector<char32_t> codePoints;
  for (std::size_t word = 0; word < bits_.size(); ++word) {
    for (std::uint64_t bits = bits_[word]; bits != 0; bits &= bits - 1) {
      codePoints.push_back(static_cast<char32_t>(word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits))));
    }
  }
  return codePoints;
}
