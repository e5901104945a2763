#pragma once
// The items of a menu by link number, so that the host can walk all N links by number in
// O(N) in total. Rebuilt whenever the menu reports a change (any non-const access to the
// top-level list); addresses changed through the index keep it valid. Item references taken
// from the menu must not be kept across calls that use the index.

#include <cstdint>
#include <vector>

#include "framework/CMenuItem.h"
#include "framework/CMenuItemArray.h"

class CUrlIndex {
 public:
  CUrlIndex() = default;
  // A copy knows nothing of the menu it would serve and builds its own list when first used.
  CUrlIndex(const CUrlIndex&) {}
  CUrlIndex& operator=(const CUrlIndex&) {
    Forget();
    return *this;
  }

  int GetCount(CMenuItemArray& menu);
  // The item with that number; nullptr for a number no item has.
  CMenuItem* GetItem(CMenuItemArray& menu, int number);

 private:
  void Refresh(CMenuItemArray& menu);
  void Forget();

  const CMenuItemArray* menu_ = nullptr;
  std::uint64_t generation_ = 0;
  std::vector<CMenuItem*> items_;
};
