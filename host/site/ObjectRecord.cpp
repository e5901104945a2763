#include "host/site/ObjectRecord.h"

#include <string_view>
#include <system_error>

#include "host/base/HostError.h"

RecordBytes StoreRecord(const CHostObject& object) {
  CArchive archive;
  object->Serialize(archive);
  return archive.GetBuffer();
}

void LoadRecord(const CHostObject& object, const RecordBytes& record) {
  CArchive archive = CArchive::Borrowing(record);
  object->Serialize(archive);
  if (!archive.AtEnd()) {
    throw CArchiveException(CArchiveException::badSchema,
                            "unread bytes after the end of the record: " + std::to_string(archive.GetRemaining()));
  }
}

RecordBytes ReadRecordFile(const std::filesystem::path& file) {
  // Read here rather than by the archive, so that an unreadable file is not taken for a
  // malformed record.
  const std::string bytes = ReadWholeFile(file);
  return RecordBytes(bytes.begin(), bytes.end());
}

void LoadRecordFile(const CHostObject& object, const std::filesystem::path& file) {
  LoadRecord(object, ReadRecordFile(file));
}

void LoadSiteObjectRecord(const CHostObject& object, const ObjectDescription& description,
                          const std::string& pageFile) {
  if (!description.record) return;
  // Only a site read for editing names records that are not there yet.
  std::error_code error;
  if (!std::filesystem::exists(*description.record, error)) return;
  const RecordBytes record = ReadRecordFile(*description.record);
  try {
    LoadRecord(object, record);
  } catch (const CArchiveException& malformed) {
    throw CArchiveException(malformed.m_cause, description.record->string() + ", the record of object \"" +
                                                   description.id + "\" (" + description.field + ") on page " +
                                                   pageFile + ": " + malformed.what());
  }
}

bool WriteRecordFile(const RecordBytes& record, const std::filesystem::path& file, ExistingFile existing) {
  const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
  return WriteThroughTemporary(file, bytes, existing);
}

std::optional<RecordBytes> ChangedRecordAfter(const CHostObject& object, const std::function<void()>& runSheet) {
  const RecordBytes before = StoreRecord(object);
  runSheet();
  RecordBytes after = StoreRecord(object);
  if (after == before) return std::nullopt;
  return after;
}
