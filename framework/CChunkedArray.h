#pragma once
// A growing array kept in chunks of a fixed size: it grows without moving what it holds, so
// that at no moment does it need room for itself twice over, and at most one chunk stands
// unused. For lists of millions of small items read from a document (the JSON reader's
// tokens), whose number is not known before they are all there.

#include <cstddef>
#include <memory>
#include <vector>

template <typename T, std::size_t kChunkBits = 14>
class CChunkedArray {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T& operator[](std::size_t index) { return chunks_[index >> kChunkBits][index & kMask]; }
  const T& operator[](std::size_t index) const { return chunks_[index >> kChunkBits][index & kMask]; }
  T& back() { return (*this)[size_ - 1]; }
  const T& back() const { return (*this)[size_ - 1]; }

  T& emplace_back() {
    if ((size_ & kMask) == 0 && (size_ >> kChunkBits) == chunks_.size()) {
      chunks_.push_back(std::make_unique<T[]>(kChunkSize));
    }
    T& item = (*this)[size_++];
    item = T();
    return item;
  }
  void push_back(const T& value) { emplace_back() = value; }
  // Keeps the chunks for the items to come.
  void clear() { size_ = 0; }

 private:
  static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;
  static constexpr std::size_t kMask = kChunkSize - 1;

  std::vector<std::unique_ptr<T[]>> chunks_;
  std::size_t size_ = 0;
};
