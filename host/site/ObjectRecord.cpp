/*
 * Carries an object's state to and from its record through the one Serialize method: a new archive
 * collects the bytes, one borrowing a record supplies them. Loading from a file first reads all
 * its bytes and then parses them, so the two kinds of failure keep their own exception types.
 * ChangedRecordAfter detects an edit by storing the object again and comparing bytes.
 */
#include "host/site/ObjectRecord.h"

#include <string_view>
#include <system_error>

#include "host/base/HostError.h"
#include "platform/FileSystem.h"

RecordBytes StoreRecord(const CHostObject& object) {
  CArchive archive;
  object->Serialize(archive);
  return archive.GetBuffer();
}

void LoadRecord(const CHostObject& object, const RecordBytes& record) {
  CArchive archive = CArchive::Borrowing(record);
  object->Serialize(archive);
  // Serialize has already run when this throws, so the object keeps whatever it took from the
  // record.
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

namespace {

// The record's bytes, opened once; none for a record of a new object that is not made yet.
std::optional<RecordBytes> SiteRecordBytes(const ObjectDescription& description, const SiteDescription& site) {
  // The description must name a record; LoadSiteObjectRecord returns early when it does not.
  const std::filesystem::path& file = *description.record;
  std::string bytes;
  const FileReadResult read = ReadRegularFile(FromPath(file), kLargestInputFile, bytes);
  // The outcome of the read itself decides whether the file is missing, so no separate check can
  // disagree with it. This case must come before the throw for missing files below.
  if (read.error == FileReadError::kMissing && site.recordsMayBeNew) return std::nullopt;
  const std::string field = site.siteFile.string() + ": " + description.field + ".record: ";
  if (read.error == FileReadError::kMissing) throw CHostError(field + "no such file: " + file.string());
  if (read.error == FileReadError::kFolder || read.error == FileReadError::kNotRegularFile) {
    throw CHostError(field + "not a regular file: " + file.string());
  }
  if (!read) throw CHostError("cannot read " + file.string() + ": " + DescribeFileReadError(read, kLargestInputFile));
  return RecordBytes(bytes.begin(), bytes.end());
}

}  // namespace

void LoadSiteObjectRecord(const CHostObject& object, const ObjectDescription& description, const SiteDescription& site,
                          const std::string& pageFile) {
  if (!description.record) return;
  const std::optional<RecordBytes> bytes = SiteRecordBytes(description, site);
  if (!bytes) return;
  const RecordBytes& record = *bytes;
  try {
    LoadRecord(object, record);
  } catch (const CArchiveException& malformed) {
    // The cause is passed on unchanged and only the text grows. Reading the file stays outside the
    // try block, so its errors are not reworded here.
    throw CArchiveException(malformed.m_cause, description.record->string() + ", the record of object \"" +
                                                   description.id + "\" (" + description.field + ") on page " +
                                                   pageFile + ": " + malformed.what());
  }
}

bool WriteRecordFile(const RecordBytes& record, const std::filesystem::path& file, ExistingFile existing) {
  // A view of the record's bytes without a copy, valid because the record outlives the call.
  const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
  return WriteThroughTemporary(file, bytes, existing);
}

std::optional<RecordBytes> ChangedRecordAfter(const CHostObject& object, const std::function<void()>& runSheet) {
  // The record is stored while the arguments are evaluated, and so before the sheet runs.
  return ChangedRecordAfter(object, StoreRecord(object), runSheet);
}

std::optional<RecordBytes> ChangedRecordAfter(const CHostObject& object, const RecordBytes& before,
                                              const std::function<void()>& runSheet) {
  runSheet();
  RecordBytes after = StoreRecord(object);
  // Any differing byte counts as a change, so `before` must come from this object's own Serialize.
  // A record in a file would serve only if the object stores it back byte for byte.
  if (after == before) return std::nullopt;
  return after;
}
