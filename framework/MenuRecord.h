#pragma once
// The array part of the menu records, shared by both node kinds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/CArchive.h"

// The smallest record of a clipboard node: five empty strings of the 8-bit form and the count
// of its children; an item of a project record also has its 32-bit expanded flag.
constexpr std::size_t kMinBarItemRecordBytes = 5 + 2;
constexpr std::size_t kMinItemRecordBytes = 5 + 4 + 2;
// How many nodes of a list are made room for before they are read: every real list of
// children fits, and the room that claims nested to the deepest level can take stays small.
constexpr std::uint64_t kNodesReservedAhead = 1024;

// The bytes of the five texts that every node record starts with.
template <typename Node>
std::size_t StoredTextsSize(const Node& node) {
  return CArchive::StoredStringSize(node.m_strText) + CArchive::StoredStringSize(node.m_strURL) +
         CArchive::StoredStringSize(node.m_strTarget) + CArchive::StoredStringSize(node.m_strIcon) +
         CArchive::StoredStringSize(node.m_strTextCopy);
}

// The bytes of the record of a list of nodes, each measured by nodeSize: a store makes room
// for a whole menu at once instead of growing its buffer step by step.
template <typename Node, typename NodeSize>
std::size_t StoredNodesSize(const std::vector<Node>& nodes, NodeSize nodeSize) {
  std::size_t size = CArchive::StoredCountSize(nodes.size());
  for (const Node& node : nodes) size += nodeSize(node);
  return size;
}

template <typename Node>
void StoreNodes(CArchive& archive, const std::vector<Node>& nodes) {
  archive.WriteCount(nodes.size());
  for (const Node& node : nodes) node.Store(archive);
}

// Refuses a count the rest of the record cannot hold, then lets every node read its own record.
// Beyond kNodesReservedAhead the list grows as the nodes are read: a count is only a claim, and
// room made for all of it up front would cost many times the bytes of the record at every
// level of nesting.
template <typename Node>
void LoadNodes(CArchive& archive, std::vector<Node>& nodes, std::size_t minNodeBytes) {
  const std::uint64_t count = archive.ReadCount();
  archive.CheckCount(count, minNodeBytes);
  nodes.clear();
  nodes.reserve(static_cast<std::size_t>(std::min(count, kNodesReservedAhead)));
  for (std::uint64_t index = 0; index < count; ++index) nodes.emplace_back().Load(archive);
}
