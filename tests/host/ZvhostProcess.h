#pragma once
// Runs the zvhost program as a separate process, without a display, and collects what it
// wrote and how it ended.

#include <string>
#include <vector>

struct ZvhostResult {
  int exitCode = -1;  // 128 + the signal number when the process was killed
  std::string out;
  std::string err;
};

ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments);
