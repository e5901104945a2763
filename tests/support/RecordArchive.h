#pragma once
// An object's record through an archive, both ways: stored into bytes or a file, and loaded
// from them.

#include <cstdint>
#include <filesystem>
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

// The record as a file of its own, as the host reads and writes it; both throw
// CArchiveException as the archive does.
template <typename Object>
void StoreRecordFile(Object& object, const std::filesystem::path& file) {
  CArchive archive;
  object.Serialize(archive);
  archive.WriteToFile(file);
}

template <typename Object>
void LoadRecordFile(Object& object, const std::filesystem::path& file) {
  CArchive archive = CArchive::FromFile(file);
  object.Serialize(archive);
}
