#pragma once
// The entries of an icon map, "name|code" each, packed: the names end to end in one text, the
// codes in another, each code kept once however many entries share it. A map of millions of
// short entries so costs little more than their characters, and an entry's code (the name of
// its member in a map file) is never copied for each of its names.

#include <cstdint>
#include <string>
#include <string_view>
#include "framework/CChunkedArray.h"
#include "platform/CString.h"

class CIconMapEntries {
 public:
  // The code that the entries added with this answer share.
  std::uint32_t AddCode(std::u16string_view code);
  // An entry of that name with a code added before or after it; a name holding "|" splits
  // the entry's text there, as ExtractField splits it.
  void AddEntry(std::u16string_view name, std::uint32_t code);
  void Add(std::u16string_view name, std::u16string_view code) { AddEntry(name, AddCode(code)); }
  // Replaces the name of the entry added last.
  void RenameLast(std::u16string_view name);

  std::size_t Size() const { return nameEnds_.size(); }
  bool IsEmpty() const { return nameEnds_.empty(); }
  // The parts on either side of the "|" that joins them.
  std::u16string_view NameOf(std::size_t entry) const;
  std::uint32_t CodeIndexOf(std::size_t entry) const { return codeOf_[entry]; }
  std::u16string_view Code(std::uint32_t code) const;
  // The whole text, "name|code".
  CString Entry(std::size_t entry) const;

  // Gives back the room the texts keep for more entries.
  void ShrinkToFit();

 private:
  // Chunks of 4,096 numbers: most maps hold a few hundred entries.
  static constexpr std::size_t kChunkBits = 12;

  std::u16string names_;
  CChunkedArray<std::uint32_t, kChunkBits> nameEnds_;
  CChunkedArray<std::uint32_t, kChunkBits> codeOf_;
  std::u16string codes_;
  CChunkedArray<std::uint32_t, kChunkBits> codeEnds_;
};
