#pragma once
// The map file of a library family: a JSON document whose "icons" object holds one member per
// code point, each naming its icon.

#include "platform/CString.h"
#include "platform/CStringArray.h"

// Appends "name|code" for every name the family folder's map file gives: the first ".json"
// file, or the first ".ijmap" file when nothing at all is named "*.json". Nothing is appended
// when there is no such file or it is not valid JSON.
void AppendMapFileEntries(const CString& familyFolder, CStringArray& entries);
