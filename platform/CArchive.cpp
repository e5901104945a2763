/*
 * Stores and loads records as bytes in memory. Writers take room from Extend, which grows the
 * buffer when needed, and fill it in little-endian order. Readers compare what they need with what
 * remains before they move position_ through input_, so a short record ends in a
 * CArchiveException. Counts and string lengths start in a narrow form and use reserved values to
 * announce a wider one, which the readers undo step by step.
 */
#include "platform/CArchive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include "platform/FileSystem.h"

namespace {

constexpr std::uint8_t kByteEscape = 0xFF;
// Reserved in the word form of a string length as well, so 65533 is the longest length written as
// a word; 65534 already takes the 32-bit form.
constexpr std::uint16_t kUnicodeMarker = 0xFFFE;
constexpr std::uint16_t kWordEscape = 0xFFFF;
constexpr std::uint32_t kDWordEscape = 0xFFFFFFFF;

// 0x80 to 0x9F of Windows-1252; the five unassigned bytes keep their own value.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Shifting gives the same bytes on any machine: 0x1234 is stored as 34 12. The returned position
// is where the next value goes.
std::uint8_t* PutWord(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
  return at + 2;
}

std::uint8_t* PutDWord(std::uint8_t* at, std::uint32_t value) {
  at = PutWord(at, static_cast<std::uint16_t>(value));
  return PutWord(at, static_cast<std::uint16_t>(value >> 16));
}

// Writes the marker and length of a Unicode string of length characters.
std::uint8_t* PutStringHeader(std::uint8_t* at, std::uint64_t length) {
  *at++ = kByteEscape;
  at = PutWord(at, kUnicodeMarker);
  // The bytes written must match StringHeaderSize, because WriteString makes room by it: 4, 6 or
  // 10 in all. A length of 254 takes one byte; 300 becomes FF 2C 01 after the marker.
  if (length < kByteEscape) {
    *at++ = static_cast<std::uint8_t>(length);
    return at;
  }
  *at++ = kByteEscape;
  if (length < kUnicodeMarker) return PutWord(at, static_cast<std::uint16_t>(length));
  at = PutWord(at, kWordEscape);
  return PutDWord(at, static_cast<std::uint32_t>(length));
}

}  // namespace

CString DecodeWindows1252(std::span<const std::uint8_t> bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) {
    // Outside 0x80 to 0x9F the code page and Unicode agree, so the byte is already the character.
    text.push_back(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte));
  }
  return CString(std::move(text));
}

CArchive::CArchive() : mode_(store) {}

// input_ views bytes_, which works because members are initialised in the order they are declared,
// bytes_ before input_.
CArchive::CArchive(std::span<const std::uint8_t> bytes)
    : mode_(load), bytes_(bytes.begin(), bytes.end()), stored_(bytes_.size()), input_(bytes_) {}

CArchive::CArchive(std::vector<std::uint8_t>&& bytes)
    : mode_(load), bytes_(std::move(bytes)), stored_(bytes_.size()), input_(bytes_) {}

// bytes_ stays empty here, so GetBuffer returns nothing for such an archive.
CArchive CArchive::Borrowing(std::span<const std::uint8_t> bytes) {
  CArchive archive(std::vector<std::uint8_t>{});
  archive.input_ = bytes;
  return archive;
}

CArchive CArchive::FromFile(const std::filesystem::path& path) {
  std::string bytes;
  const FileReadResult read = ReadRegularFile(FromPath(path), kLargestFileRead, bytes);
  if (!read) {
    throw CArchiveException(CArchiveException::genericException,
                            "cannot read " + path.string() + ": " + DescribeFileReadError(read, kLargestFileRead));
  }
  // The constructor that copies is needed: bytes is a local, and a borrowed view of it would
  // dangle after the return.
  return CArchive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void CArchive::WriteToFile(const std::filesystem::path& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Only stored_ bytes are written; the room made ahead behind them is not part of the record.
  file.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(stored_));
  // Closing flushes what is still buffered, so the test after it also catches a write that fails
  // this late.
  file.close();
  if (!file) throw CArchiveException(CArchiveException::genericException, "cannot write " + path.string());
}

// The second value wins when doubling is not enough: with 8 bytes of buffer, 6 stored and 20 asked
// for, max(16, 26) gives 26.
void CArchive::Grow(std::size_t size) { bytes_.resize(std::max(2 * bytes_.size(), stored_ + size)); }

void CArchive::Write(const void* data, std::size_t size) {
  // memcpy must not be given a null pointer, even for no bytes.
  if (size) std::memcpy(Extend(size), data, size);
}

void CArchive::WriteByte(std::uint8_t value) { *Extend(1) = value; }

void CArchive::WriteWord(std::uint16_t value) { PutWord(Extend(2), value); }

void CArchive::WriteDWord(std::uint32_t value) { PutDWord(Extend(4), value); }

void CArchive::WriteCount(std::uint64_t count) {
  // 65534 is the last count held in a word; 65535 equals the escape and takes six bytes.
  if (count < kWordEscape) {
    WriteWord(static_cast<std::uint16_t>(count));
    return;
  }
  WriteWord(kWordEscape);
  WriteDWord(static_cast<std::uint32_t>(count));
}

void CArchive::WriteString(const CString& text) {
  const auto length = static_cast<std::uint64_t>(text.GetLength());
  // Header and characters get their room in one step, so the buffer cannot move while at points
  // into it.
  std::uint8_t* at = PutStringHeader(Extend(StringHeaderSize(length) + 2 * length), length);
  if constexpr (std::endian::native == std::endian::little) {
    if (length) std::memcpy(at, text.GetString(), 2 * length);
  } else {
    for (const char16_t ch : text.Str()) at = PutWord(at, ch);
  }
}

void CArchive::Require(std::uint64_t size) const {
  // Compares with the bytes left instead of adding to position_, so a huge size cannot overflow.
  if (size > GetRemaining()) {
    throw CArchiveException(CArchiveException::endOfFile, "record ends early at byte " + std::to_string(position_) +
                                                              " of " + std::to_string(input_.size()));
  }
}

void CArchive::Read(void* data, std::size_t size) {
  Require(size);
  if (size) std::memcpy(data, input_.data() + position_, size);
  position_ += size;
}

std::uint8_t CArchive::ReadByte() {
  Require(1);
  return input_[position_++];
}

std::uint16_t CArchive::ReadWord() {
  Require(2);
  const std::uint16_t value = static_cast<std::uint16_t>(input_[position_] | (input_[position_ + 1] << 8));
  position_ += 2;
  return value;
}

std::uint32_t CArchive::ReadDWord() {
  Require(4);
  std::uint32_t value = 0;
  // Goes from the highest byte down: 78 56 34 12 gives 0x12345678.
  for (int i = 3; i >= 0; --i) value = (value << 8) | input_[position_ + static_cast<std::size_t>(i)];
  position_ += 4;
  return value;
}

std::uint64_t CArchive::ReadQWord() {
  // Separate statements fix the order of the two reads; within one expression it would be
  // unspecified.
  const std::uint64_t low = ReadDWord();
  const std::uint64_t high = ReadDWord();
  return low | (high << 32);
}

std::uint64_t CArchive::ReadCount() {
  const std::uint16_t word = ReadWord();
  // Each width has its own escape: FF FF 00 00 01 00 gives 65536. The 64-bit form is read too,
  // although WriteCount writes 32 bits at most.
  if (word != kWordEscape) return word;
  const std::uint32_t dword = ReadDWord();
  if (dword != kDWordEscape) return dword;
  return ReadQWord();
}

CString CArchive::ReadString() {
  std::size_t charSize = 1;
  std::uint64_t length = ReadByte();
  // FF announces either a word length of 8-bit text or the Unicode marker: FF FE FF 02 starts a
  // string of two UTF-16 characters.
  if (length == kByteEscape) {
    std::uint16_t word = ReadWord();
    if (word == kUnicodeMarker) {
      charSize = 2;
      length = ReadByte();
      if (length == kByteEscape) word = ReadWord();
    }
    // Still FF means that word now holds a length, in either form; a shorter length is final and
    // word is ignored.
    if (length == kByteEscape) {
      length = word;
      if (word == kWordEscape) {
        length = ReadDWord();
        if (length == kDWordEscape) length = ReadQWord();
      }
    }
  }
  // Dividing what remains avoids an overflow of length times size: 9 bytes left hold 4 two-byte
  // characters, not 5. The check precedes the allocation of the text.
  if (length > GetRemaining() / charSize) {
    throw CArchiveException(CArchiveException::endOfFile, "string of " + std::to_string(length) +
                                                              " characters at byte " + std::to_string(position_) +
                                                              " does not fit in the record");
  }
  const std::span<const std::uint8_t> body(input_.data() + position_, static_cast<std::size_t>(length * charSize));
  position_ += body.size();
  if (charSize == 1) return DecodeWindows1252(body);
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(text.data(), body.data(), body.size());
  } else {
    for (std::size_t i = 0; i < text.size(); ++i) {
      text[i] = static_cast<char16_t>(body[2 * i] | (body[2 * i + 1] << 8));
    }
  }
  return CString(std::move(text));
}

void CArchive::CheckCount(std::uint64_t count, std::size_t minBytesEach) const {
  // Avoids a division by zero and still bounds the count by the bytes left.
  if (minBytesEach == 0) minBytesEach = 1;
  if (count > GetRemaining() / minBytesEach) {
    throw CArchiveException(CArchiveException::badIndex, "count of " + std::to_string(count) + " at byte " +
                                                             std::to_string(position_) + " does not fit in the record");
  }
}

CArchive::NestingGuard::NestingGuard(CArchive& archive) : archive_(archive) {
  if (++archive_.nesting_ > kMaxNesting) {
    // A constructor that throws gets no destructor call, so the level is taken back here. Level
    // 1000 is still accepted, 1001 is not.
    --archive_.nesting_;
    throw CArchiveException(CArchiveException::badIndex,
                            "records nested deeper than " + std::to_string(kMaxNesting) + " levels");
  }
}

CArchive::NestingGuard::~NestingGuard() { --archive_.nesting_; }
