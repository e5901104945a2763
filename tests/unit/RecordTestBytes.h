#pragma once
// Expected record bytes written out by hand, field by field, and the checks made with them.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/CArchive.h"
#include "platform/CMapStringToString.h"
#include "tests/support/RecordArchive.h"

// A key and its value, as the breakpoint map holds them.
struct CTextPair {
  std::u16string_view key;
  std::u16string_view value;
};

class CRecordTestBytes {
 public:
  CRecordTestBytes& Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  CRecordTestBytes& Word(std::uint16_t value) { return Byte(value & 0xFF).Byte(value >> 8); }
  CRecordTestBytes& Int(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return Word(bits & 0xFFFF).Word(bits >> 16);
  }
  // Counts below the escape word only.
  CRecordTestBytes& Count(std::uint16_t count) { return Word(count); }
  // The Unicode form with a one-byte length (below 255 characters).
  CRecordTestBytes& Text(std::u16string_view text) {
    Byte(0xFF).Byte(0xFE).Byte(0xFF).Byte(static_cast<std::uint8_t>(text.size()));
    for (const char16_t ch : text) Word(ch);
    return *this;
  }
  // An item record with the given caption and icon, the other strings empty.
  CRecordTestBytes& Item(std::u16string_view caption, std::u16string_view icon, std::int32_t expanded = 1,
                         std::uint16_t children = 0) {
    return Text(caption).Text(u"").Text(u"").Text(icon).Text(u"").Int(expanded).Count(children);
  }
  // The menu record of the five items every new menu object starts with.
  CRecordTestBytes& DefaultMenu() {
    return Count(5)
        .Item(u"Home", u"home")
        .Item(u"Blog", u"book")
        .Item(u"Contact", u"envelope")
        .Item(u"Work", u"gear")
        .Item(u"About", u"user");
  }
  // A map record: the count of pairs, then each pair's key and value.
  CRecordTestBytes& Pairs(std::initializer_list<CTextPair> pairs) {
    Count(static_cast<std::uint16_t>(pairs.size()));
    for (const CTextPair& pair : pairs) Text(pair.key).Text(pair.value);
    return *this;
  }
  CRecordTestBytes& Append(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }

  const std::vector<std::uint8_t>& Get() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

inline CMapStringToString MapOf(std::initializer_list<CTextPair> pairs) {
  CMapStringToString map;
  for (const CTextPair& pair : pairs) map.SetAt(CString(pair.key), CString(pair.value));
  return map;
}

// A menu of one item whose line of only children reaches depth levels in all.
inline std::vector<std::uint8_t> NestedMenuRecord(int depth) {
  CRecordTestBytes bytes;
  bytes.Count(1);
  for (int level = 1; level <= depth; ++level) {
    // Five empty strings of the 8-bit form, the flag and the children's count.
    for (int text = 0; text < 5; ++text) bytes.Byte(0);
    bytes.Int(1).Count(level < depth ? 1 : 0);
  }
  return bytes.Get();
}

// Every record cut short of its end must be refused, whatever field the cut falls in.
template <typename Object>
void ExpectEveryCutRecordRefused(const std::vector<std::uint8_t>& record) {
  for (std::size_t length = 0; length < record.size(); ++length) {
    Object object;
    EXPECT_THROW(LoadRecord(object, std::span(record.data(), length)), CArchiveException) << "cut at " << length;
  }
  Object whole;
  EXPECT_NO_THROW(LoadRecord(whole, record));
}
