#pragma once
// The options of the commands that load one object: its record file and its box on the page.

#include <string>

inline const std::string kRecordOption = "--record";
inline const std::string kRectOption = "--rect";
