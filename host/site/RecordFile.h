#pragma once
// An object's record in a file of its own: exactly the bytes its Serialize writes.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "host/plugins/CHostObject.h"

// Throws CHostError when the file cannot be read.
std::vector<std::uint8_t> ReadRecordFile(const std::filesystem::path& file);
// Throws CHostError when the file cannot be written.
void WriteRecordFile(const CArchive& archive, const std::filesystem::path& file);

// Serializes the object into a storing archive.
CArchive StoreRecord(const CHostObject& object);
// Loads the object from a whole record; throws CArchiveException when the record is
// malformed, including bytes left over after it.
void LoadRecord(const CHostObject& object, const std::vector<std::uint8_t>& record);
