#pragma once
// The records of the objects of a site: loaded from the files the site names, and written
// back on request.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/plugins/CHostObject.h"
#include "host/site/SiteDescription.h"

// Loads the object's record when the site gives one that exists (a site read for editing may
// name records of new objects, not made yet). A malformed record throws CArchiveException
// naming the file, the object and its page.
void LoadObjectRecord(const CHostObject& object, const ObjectDescription& description, const std::string& pageFile);

// The object's record as its Serialize stores it now.
std::vector<std::uint8_t> StoreObjectRecord(const CHostObject& object);

// Writes the record through a file beside it, so that a failed write leaves the old record.
void SaveRecordFile(const std::vector<std::uint8_t>& record, const std::filesystem::path& file);
