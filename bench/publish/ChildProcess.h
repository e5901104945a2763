#pragma once
// A program run to its end as a process of its own, its output discarded: how long it took
// from start to end, and the most memory any one of its processes held.

#include <string>
#include <vector>

struct ChildRun {
  double seconds = 0;
  // The largest resident set of the program and of the processes it waited for.
  long peakKilobytes = 0;
};

// Throws std::runtime_error when the program cannot be started or does not end with 0.
ChildRun RunToEnd(const std::vector<std::string>& arguments);
