#pragma once
// The icon font library of the test fixtures: a folder of families, each with its map file.

#include "platform/CString.h"

inline const CString kFixtureLibrary = CString::FromUtf8(ZV_FIXTURES_DIR "/icons/library/");
