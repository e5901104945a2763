#pragma once
// The options of the commands that load one object: its record file, its box on the page and
// the file a command writes of it.

#include <string>

inline const std::string kRecordOption = "--record";
inline const std::string kRectOption = "--rect";
// The file that preview writes.
inline const std::string kOutOption = "--out";
