// Runs every benchmark, then prints the table of ratios between subjects and baselines that
// were measured in this same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RatioTable.h"

namespace {

std::vector<std::pair<std::string, std::string>>& Ratios() {
  static std::vector<std::pair<std::string, std::string>> ratios;
  return ratios;
}

// Splits "BM_Name/1000/real_time" into the name and the rest.
std::pair<std::string, std::string> SplitName(const std::string& runName) {
  const auto slash = runName.find('/');
  if (slash == std::string::npos) return {runName, ""};
  return {runName.substr(0, slash), runName.substr(slash)};
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %-40s %10s\n", "subject", "baseline", "ratio");
    for (const auto& [subjectRun, subjectTime] : times_) {
      const auto [name, arguments] = SplitName(subjectRun);
      for (const auto& [subject, baseline] : Ratios()) {
        if (subject != name) continue;
        const auto found = times_.find(baseline + arguments);
        if (found == times_.end() || found->second <= 0) continue;
        std::printf("%-48s %-40s %10.2f\n", subjectRun.c_str(), (baseline + arguments).c_str(),
                    subjectTime / found->second);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

void RegisterRatio(const std::string& subject, const std::string& baseline) {
  Ratios().emplace_back(subject, baseline);
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
