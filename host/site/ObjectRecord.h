#pragma once
// An object's record: exactly the bytes its Serialize stores, kept in a file of its own. Every
// record zvhost writes goes through WriteRecordFile, and so through a temporary file renamed
// over the record.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/base/HostFiles.h"
#include "host/plugins/CHostObject.h"
#include "host/site/SiteDescription.h"

using RecordBytes = std::vector<std::uint8_t>;

// The record the object stores now.
RecordBytes StoreRecord(const CHostObject& object);
// Loads the object from a whole record; throws CArchiveException when the record is
// malformed, including bytes left over after it.
void LoadRecord(const CHostObject& object, const RecordBytes& record);

// The bytes of a record file; throws CHostError when it cannot be read, so that an unreadable
// file is never taken for a malformed record.
RecordBytes ReadRecordFile(const std::filesystem::path& file);
// Loads the object from the record file (see ReadRecordFile and LoadRecord).
void LoadRecordFile(const CHostObject& object, const std::filesystem::path& file);
// Loads an object of the site from the record the site names. A site read for editing may name
// records of new objects, not made yet: the object then stays new; any other site's missing
// record throws CHostError naming the site file and the field, as its reader does. A malformed
// record throws CArchiveException naming the file, the object and its page.
void LoadSiteObjectRecord(const CHostObject& object, const ObjectDescription& description, const SiteDescription& site,
                          const std::string& pageFile);

// Writes the record as the whole file through a temporary file beside it (see
// WriteThroughTemporary): a file already there is replaced, or with ExistingFile::kKeep kept
// as it is. Answers whether the record was written; throws CHostError when it cannot be.
bool WriteRecordFile(const RecordBytes& record, const std::filesystem::path& file,
                     ExistingFile existing = ExistingFile::kReplace);

// Runs the object's property sheet and answers the record it stores afterwards, when that
// differs from the one it stored before. The interface tells the host nothing about how the
// sheet ended; the plug-ins change their settings only on OK, so a changed record means an OK
// that changed something, and Cancel (or an OK that changed nothing) gives nothing.
std::optional<RecordBytes> ChangedRecordAfter(const CHostObject& object, const std::function<void()>& runSheet);
// The same, against the record the object stored before the sheet, which the caller keeps.
std::optional<RecordBytes> ChangedRecordAfter(const CHostObject& object, const RecordBytes& before,
                                              const std::function<void()>& runSheet);
