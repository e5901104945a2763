#pragma once
// Runs the zvhost program as a separate process, without a display unless its environment
// names one, and collects what it wrote and how it ended.

#include <string>
#include <vector>

struct ZvhostResult {
  int exitCode = -1;  // 128 + the signal number when the process was killed
  std::string out;
  std::string err;
};

// The text with the time of publish's summary line ("in 0.21 s") shown as "in T s".
std::string MaskPublishTime(const std::string& text);

// A run still going after two minutes is killed and reported as killed by SIGKILL.
ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments);
// The same with further NAME=VALUE settings in its environment.
ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
// The same with standard output going to the file standardOutput when one is given (out is
// then empty).
ZvhostResult RunZvhostProcessWithOutput(const std::vector<std::string>& arguments,
                                        const std::vector<std::string>& environment, const char* standardOutput);
