#pragma once
// The byte stream of a project record or clipboard payload, with the record encodings:
// little-endian integers, counts with the 0xFFFF escape, UTF-16 strings with the FF FE FF marker.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/CArchiveException.h"
#include "platform/CString.h"

class CArchive {
 public:
  enum Mode { store, load };

  // Deeper trees are refused on loading; walking them would exhaust the stack.
  static constexpr int kMaxNesting = 1000;

  // A storing archive that collects the bytes in memory.
  CArchive();
  // A loading archive over a copy of the bytes.
  explicit CArchive(std::span<const std::uint8_t> bytes);
  // A loading archive over the bytes it is given, without a copy.
  explicit CArchive(std::vector<std::uint8_t>&& bytes);
  // A loading archive that reads the caller's bytes where they are; they must outlive it.
  static CArchive Borrowing(std::span<const std::uint8_t> bytes);
  // A loading archive reads through a view of its bytes, which a copy would share.
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;
  CArchive(CArchive&&) noexcept = default;
  CArchive& operator=(CArchive&&) noexcept = default;

  // Reads a whole file for loading; throws CArchiveException when it cannot be read.
  static CArchive FromFile(const std::filesystem::path& path);
  // Writes the stored bytes to a file; throws CArchiveException when it cannot be written.
  void WriteToFile(const std::filesystem::path& path) const;

  bool IsStoring() const { return mode_ == store; }
  bool IsLoading() const { return mode_ == load; }

  // The bytes stored so far (a loading archive's own copy of what it reads).
  const std::vector<std::uint8_t>& GetBuffer() const {
    // Writing fills room made ahead; what is handed out ends where the writing did.
    bytes_.resize(stored_);
    return bytes_;
  }
  // Makes room for size more bytes at once, so that a record of known size is written
  // without the buffer growing under it.
  void Reserve(std::size_t size) {
    if (bytes_.size() - stored_ < size) bytes_.resize(stored_ + size);
  }
  std::size_t GetRemaining() const { return input_.size() - position_; }
  bool AtEnd() const { return position_ == input_.size(); }

  // The bytes that WriteCount and WriteString write for the value.
  static std::size_t StoredCountSize(std::uint64_t count) { return count < 0xFFFF ? 2 : 6; }
  static std::size_t StoredStringSize(const CString& text) {
    const auto length = static_cast<std::size_t>(text.GetLength());
    return StringHeaderSize(length) + 2 * length;
  }
  // The marker FF FE FF and the length in its form: one byte, or FF and a word, or FF, the
  // word FFFF and a 32-bit length.
  static constexpr std::size_t StringHeaderSize(std::uint64_t length) {
    return length < 0xFF ? 3 + 1 : length < 0xFFFE ? 3 + 1 + 2 : 3 + 1 + 2 + 4;
  }

  void WriteByte(std::uint8_t value);
  void WriteWord(std::uint16_t value);
  void WriteDWord(std::uint32_t value);
  void WriteInt(std::int32_t value) { WriteDWord(static_cast<std::uint32_t>(value)); }
  void WriteCount(std::uint64_t count);
  void WriteString(const CString& text);
  void Write(const void* data, std::size_t size);

  std::uint8_t ReadByte();
  std::uint16_t ReadWord();
  std::uint32_t ReadDWord();
  std::uint64_t ReadQWord();
  std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadDWord()); }
  std::uint64_t ReadCount();
  CString ReadString();
  void Read(void* data, std::size_t size);

  // Refuses, before anything is allocated, a count of elements of at least minBytesEach
  // bytes that the rest of the record cannot hold.
  void CheckCount(std::uint64_t count, std::size_t minBytesEach) const;

  // Counts the levels of nested records being read while it lives.
  class NestingGuard {
   public:
    explicit NestingGuard(CArchive& archive);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

   private:
    CArchive& archive_;
  };

  CArchive& operator<<(std::int32_t value) {
    WriteInt(value);
    return *this;
  }
  CArchive& operator<<(std::uint32_t value) {
    WriteDWord(value);
    return *this;
  }
  CArchive& operator<<(std::uint16_t value) {
    WriteWord(value);
    return *this;
  }
  CArchive& operator<<(std::uint8_t value) {
    WriteByte(value);
    return *this;
  }
  CArchive& operator<<(const CString& text) {
    WriteString(text);
    return *this;
  }
  CArchive& operator>>(std::int32_t& value) {
    value = ReadInt();
    return *this;
  }
  CArchive& operator>>(std::uint32_t& value) {
    value = ReadDWord();
    return *this;
  }
  CArchive& operator>>(std::uint16_t& value) {
    value = ReadWord();
    return *this;
  }
  CArchive& operator>>(std::uint8_t& value) {
    value = ReadByte();
    return *this;
  }
  CArchive& operator>>(CString& text) {
    text = ReadString();
    return *this;
  }

 private:
  void Require(std::uint64_t size) const;
  // The next size bytes of the buffer, for the caller to fill.
  std::uint8_t* Extend(std::size_t size) {
    if (bytes_.size() - stored_ < size) Grow(size);
    std::uint8_t* at = bytes_.data() + stored_;
    stored_ += size;
    return at;
  }
  // At least size more bytes of room, doubling the buffer as a vector grows.
  void Grow(std::size_t size);

  Mode mode_;
  // What a storing archive writes, with the room made ahead behind it, or a loading archive's
  // own copy of what it reads.
  mutable std::vector<std::uint8_t> bytes_;
  // The bytes of bytes_ written so far.
  std::size_t stored_ = 0;
  // What a loading archive reads: its own bytes or the caller's.
  std::span<const std::uint8_t> input_;
  std::size_t position_ = 0;
  int nesting_ = 0;
};

// The text of an 8-bit record string, in the code page such records were written in.
CString DecodeWindows1252(std::span<const std::uint8_t> bytes);
