#pragma once
// The array part of the menu records, shared by both node kinds.

#include <cstddef>
#include <vector>

#include "platform/CArchive.h"

// Five empty strings of the 8-bit form and a count: the smallest record of a node.
constexpr std::size_t kMinNodeRecordBytes = 5 + 2;

template <typename Node>
void StoreNodes(CArchive& archive, const std::vector<Node>& nodes) {
  archive.WriteCount(nodes.size());
  for (const Node& node : nodes) node.Store(archive);
}

// Resizes to the stored count, then lets every node read its own record.
template <typename Node>
void LoadNodes(CArchive& archive, std::vector<Node>& nodes) {
  const std::uint64_t count = archive.ReadCount();
  archive.CheckCount(count, kMinNodeRecordBytes);
  nodes.resize(static_cast<std::size_t>(count));
  for (Node& node : nodes) node.Load(archive);
}
