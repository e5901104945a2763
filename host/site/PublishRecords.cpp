/*
 * Loads a site object's record with messages that say where a malformed one belongs, and stores or
 * saves records as plain bytes. Saving makes the record's folder first, so a record can go into a
 * folder that does not exist yet.
 */
#include "host/site/PublishRecords.h"

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/site/RecordFile.h"

namespace fs = std::filesystem;

void LoadObjectRecord(const CHostObject& object, const ObjectDescription& description, const std::string& pageFile) {
  if (!description.record) return;
  // Only a site read for editing names records that are not there yet.
  std::error_code error;
  if (!fs::exists(*description.record, error)) return;
  const std::vector<std::uint8_t> record = ReadRecordFile(*description.record);
  try {
    LoadRecord(object, record);
  } catch (const CArchiveException& malformed) {
    // Keeps the original cause, so a handler can still tell the kinds of malformed record apart.
    throw CArchiveException(malformed.m_cause, description.record->string() + ", the record of object \"" +
                                                   description.id + "\" (" + description.field + ") on page " +
                                                   pageFile + ": " + malformed.what());
  }
}

std::vector<std::uint8_t> StoreObjectRecord(const CHostObject& object) { return StoreRecord(object).GetBuffer(); }

void SaveRecordFile(const std::vector<std::uint8_t>& record, const fs::path& file) {
  std::error_code error;
  // A bare file name has an empty parent path, for which there is no folder to make.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  ReplaceWholeFile(file, std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
}
