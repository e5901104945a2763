#pragma once
// The map file of a library family: a JSON document whose "icons" object holds one member per
// code point, each naming its icon.

#include "platform/CString.h"
#include "platform/CStringArray.h"

// The family folder's map file: the first ".json" file, or the first ".ijmap" file when
// nothing at all is named "*.json"; "" when there is none.
CString FindIconMapFile(const CString& familyFolder);
// Appends "name|code" for every name the map file gives; nothing when the file cannot be read
// or is not valid JSON.
void AppendMapFileEntries(const CString& mapFile, CStringArray& entries);
