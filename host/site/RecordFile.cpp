/*
 * Moves an object's record between the object, a byte vector and a file; Serialize does both
 * directions, and the archive it gets decides which.
 */
#include "host/site/RecordFile.h"

#include <string>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"

std::vector<std::uint8_t> ReadRecordFile(const std::filesystem::path& file) {
  // Read here rather than by the archive, so that an unreadable file is not taken for a
  // malformed record.
  const std::string bytes = ReadWholeFile(file);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void WriteRecordFile(const CArchive& archive, const std::filesystem::path& file) {
  try {
    archive.WriteToFile(file);
  } catch (const CArchiveException&) {
    throw CHostError("cannot write " + file.string());
  }
}

CArchive StoreRecord(const CHostObject& object) {
  CArchive archive;
  object->Serialize(archive);
  return archive;
}

void LoadRecord(const CHostObject& object, const std::vector<std::uint8_t>& record) {
  CArchive archive(record);
  object->Serialize(archive);
  // If Serialize takes 100 bytes of a 120-byte record, the record is refused, but the object has
  // already loaded those 100.
  if (!archive.AtEnd()) {
    throw CArchiveException(CArchiveException::badSchema,
                            "unread bytes after the end of the record: " + std::to_string(archive.GetRemaining()));
  }
}
