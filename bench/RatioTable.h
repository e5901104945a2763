#pragma once
// Pairs of benchmarks whose time ratio is printed at the end of a run: a subject and the
// baseline it is measured against, matched by the arguments after the name ("/1000").

#include <string>

// Declares that every run of subject is compared with the run of baseline with the same arguments.
void RegisterRatio(const std::string& subject, const std::string& baseline);

// Registers a ratio at static-initialisation time, next to the benchmarks it compares.
struct RatioRegistration {
  RatioRegistration(const std::string& subject, const std::string& baseline) { RegisterRatio(subject, baseline); }
};
