#pragma once
// The per-breakpoint settings inside a project record: a pair count, then the key and the
// value of each pair.

#include "platform/CArchive.h"
#include "platform/CMapStringToString.h"

// Storing writes the pairs in ascending key order. Loading sets every pair read into the
// map: a key already present takes the stored value, keys the record lacks stay as they are.
void SerializeBreakpointData(CArchive& archive, CMapStringToString& breakpointData);
