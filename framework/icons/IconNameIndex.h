#pragma once
// A sorted index over the names of a built-in icon table, so that a name is found without
// walking the table. The tables are not all in name order; the index is.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

template <typename Row>
class IconNameIndex {
 public:
  explicit IconNameIndex(std::span<const Row> rows) : rows_(rows) {
    positions_.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) positions_[i] = i;
    // Stable, so that of two rows with one name the earlier comes first, as a walk would find it.
    std::stable_sort(positions_.begin(), positions_.end(),
                     [rows](std::size_t a, std::size_t b) { return rows[a].name < rows[b].name; });
  }

  // The first row, in table order, whose name equals name exactly.
  const Row* Find(std::u16string_view name) const {
    const auto found =
        std::lower_bound(positions_.begin(), positions_.end(), name,
                         [this](std::size_t position, std::u16string_view key) { return rows_[position].name < key; });
    if (found == positions_.end() || rows_[*found].name != name) return nullptr;
    return &rows_[*found];
  }

 private:
  std::span<const Row> rows_;
  std::vector<std::size_t> positions_;
};
