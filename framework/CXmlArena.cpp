#include "framework/CXmlArena.h"

#include <algorithm>
#include <cstring>

std::u16string_view CXmlArena::Copy(std::u16string_view text) {
  if (text.empty()) return {};
  char16_t* copy = AllocateArray<char16_t>(text.size());
  std::memcpy(copy, text.data(), text.size() * sizeof(char16_t));
  return {copy, text.size()};
}

void* CXmlArena::AllocateInNewBlock(std::size_t size) {
  // Room larger than a block gets a block of its own; the block being filled stays in use.
  if (size > kLargestBlock / 2) {
    blocks_.reserve(blocks_.size() + 1);
    void* block = ::operator new(size);
    blocks_.push_back(block);
    return block;
  }
  const std::size_t blockSize = std::max(nextBlockSize_, size);
  nextBlockSize_ = std::min(2 * nextBlockSize_, kLargestBlock);
  blocks_.reserve(blocks_.size() + 1);
  auto* block = static_cast<std::byte*>(::operator new(blockSize));
  blocks_.push_back(block);
  next_ = block + size;
  end_ = block + blockSize;
  return block;
}

void CXmlArena::Release() {
  for (void* block : blocks_) ::operator delete(block);
  blocks_.clear();
  next_ = nullptr;
  end_ = nullptr;
  nextBlockSize_ = kFirstBlock;
}
