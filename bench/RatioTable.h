#pragma once
// Pairs of benchmarks whose time ratio is printed at the end of a run: a subject and the
// baseline it is measured against, matched by the arguments after the name ("/1000").

#include <string>

// Declares that every run of subject is compared with the run of baseline with the same arguments.
// A subject named with its arguments ("BM_Name/10000/manual_time") is one run, compared with the
// run that baseline names in full ("BM_Name/100/manual_time"): the growth of one benchmark.
void RegisterRatio(const std::string& subject, const std::string& baseline);

// Registers a ratio at static-initialisation time, next to the benchmarks it compares.
struct RatioRegistration {
  RatioRegistration(const std::string& subject, const std::string& baseline) { RegisterRatio(subject, baseline); }
};
