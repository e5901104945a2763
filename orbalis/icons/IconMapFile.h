#pragma once
// The map file of a library family: a JSON document whose "icons" object holds one member per
// code point, each naming its icon.

#include <cstddef>

#include "orbalis/icons/CIconMapEntries.h"
#include "platform/CString.h"

// The largest map file read, far beyond any icon set (tens of thousands of icons take a few
// MB): its reading then stays within a few hundred MB (see ReadMapFileEntries).
constexpr std::size_t kLargestIconMapFile = std::size_t{64} << 20;
// Maps nest three levels; one that nests deeper than this is not read.
constexpr std::size_t kMostIconMapNesting = 1000;

// The family folder's map file: the first ".json" file, or the first ".ijmap" file when
// nothing at all is named "*.json"; "" when there is none.
CString FindIconMapFile(const CString& familyFolder);
// The entries "name|code" that a map's JSON text gives: for each child T of the document's
// root named "icons" in any letter case, for each child R of T, for each child S of R, the
// value of S and the name of R, as the document's element tree has them. The tree itself is
// never made: the JSON reader's walk of it keeps these three levels only, so that reading
// costs the text's tokens and the entries. None when the text is not valid JSON or nests
// deeper than kMostIconMapNesting.
CIconMapEntries MapEntriesOfText(const CString& json);
// The same of a map file; none when it cannot be read or is larger than kLargestIconMapFile.
CIconMapEntries ReadMapFileEntries(const CString& mapFile);
