#pragma once
// The memory of one document's element tree: its elements, their lists and the texts that are
// not read in place, handed out from a few large blocks and given back all at once, so that
// building and releasing a tree costs a few allocations instead of several per element.

#include <cstddef>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

class CXmlArena {
 public:
  CXmlArena() = default;
  CXmlArena(const CXmlArena&) = delete;
  CXmlArena& operator=(const CXmlArena&) = delete;
  ~CXmlArena() { Release(); }

  // Room for count objects of type T, uninitialised; T must need no destruction, since the
  // arena gives its memory back without destroying anything.
  template <typename T>
  T* AllocateArray(std::size_t count) {
    static_assert(alignof(T) <= kAlignment, "the arena aligns for pointers and sizes only");
    if (count > kLargest / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(Allocate(count * sizeof(T)));
  }
  template <typename T, typename... Arguments>
  T* New(Arguments&&... arguments) {
    return new (AllocateArray<T>(1)) T(std::forward<Arguments>(arguments)...);
  }
  // A copy of the text that lives as long as the arena.
  std::u16string_view Copy(std::u16string_view text);

  // Gives back every block; whatever was made from them is gone.
  void Release();

 private:
  static constexpr std::size_t kAlignment = alignof(void*);
  static constexpr std::size_t kLargest = std::size_t{1} << 40;
  // Blocks grow from the first to the largest, so that a small document takes little memory
  // and a large one few blocks.
  static constexpr std::size_t kFirstBlock = std::size_t{4} << 10;
  static constexpr std::size_t kLargestBlock = std::size_t{1} << 20;

  void* Allocate(std::size_t size) {
    size = (size + kAlignment - 1) & ~(kAlignment - 1);
    if (static_cast<std::size_t>(end_ - next_) < size) return AllocateInNewBlock(size);
    void* at = next_;
    next_ += size;
    return at;
  }
  void* AllocateInNewBlock(std::size_t size);

  std::vector<void*> blocks_;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
  std::size_t nextBlockSize_ = kFirstBlock;
};
