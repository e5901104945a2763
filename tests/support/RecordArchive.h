#pragma once
// An object's record through an archive, both ways: stored into bytes and loaded from them.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/CArchive.h"

template <typename Object>
std::vector<std::uint8_t> StoreRecord(Object& object) {
  CArchive archive;
  object.Serialize(archive);
  return archive.GetBuffer();
}

// Throws CArchiveException as the archive does; what follows the record is left unread.
template <typename Object>
void LoadRecord(Object& object, std::span<const std::uint8_t> bytes) {
  CArchive archive(bytes);
  object.Serialize(archive);
}
