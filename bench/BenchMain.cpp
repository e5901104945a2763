// Runs every benchmark, then prints the table of ratios between subjects and baselines that
// were measured in this same run, and the time per item of the benchmarks run at several sizes.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GrowthTable.h"
#include "RatioTable.h"

namespace {

std::vector<std::pair<std::string, std::string>>& Ratios() {
  static std::vector<std::pair<std::string, std::string>> ratios;
  return ratios;
}

std::vector<std::string>& GrowthFamilies() {
  static std::vector<std::string> families;
  return families;
}

// Splits "BM_Name/1000" into the name and the rest ("/1000").
std::pair<std::string, std::string> SplitName(const std::string& runName) {
  const auto slash = runName.find('/');
  if (slash == std::string::npos) return {runName, ""};
  return {runName.substr(0, slash), runName.substr(slash)};
}

// Whether what follows a run's size ("/iterations:1/manual_time") says only how it was timed,
// not a second argument or a number of threads, which make it another run of the same size.
bool NamesOnlyHowItRan(const std::string& rest) {
  std::size_t start = 0;
  while (start < rest.size()) {
    if (rest[start] != '/') return false;
    const std::size_t next = std::min(rest.find('/', start + 1), rest.size());
    const std::string part = rest.substr(start + 1, next - start - 1);
    const bool timing = part == "manual_time" || part == "real_time" || part == "process_time";
    const bool counted = part.rfind("iterations:", 0) == 0 || part.rfind("repeats:", 0) == 0 ||
                         part.rfind("min_time:", 0) == 0 || part.rfind("min_warmup_time:", 0) == 0;
    if (!timing && !counted) return false;
    start = next;
  }
  return true;
}

// "12.3 ns", "4.56 us", "7.89 ms" or "1.23 s" for a time in seconds.
std::string FormatSeconds(double seconds) {
  static const char* const kUnits[] = {"ns", "us", "ms", "s"};
  double value = seconds * 1e9;
  std::size_t unit = 0;
  while (unit + 1 < sizeof kUnits / sizeof kUnits[0] && std::fabs(value) >= 1000) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g %s", value, kUnits[unit]);
  return text;
}

// Colour as the library's own reporter would choose it: --benchmark_color=true|false|auto,
// by default only on a terminal. The flag is read before the library takes it from the list.
benchmark::ConsoleReporter::OutputOptions ChooseOutput(int argc, char** argv) {
  const std::string flag = "--benchmark_color=";
  std::string color = "auto";
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind(flag, 0) == 0) color = argument.substr(flag.size());
  }
  const bool colored =
      color == "auto" ? isatty(fileno(stdout)) != 0 : color == "true" || color == "yes" || color == "1";
  return colored ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular;
}

// The library's console output, followed by the tables of ratios and of growth.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  explicit SummaryReporter(OutputOptions options) : ConsoleReporter(options) {}

  // Keeps the seconds per iteration of each benchmark, whatever unit it prints in: the median
  // when it was repeated (--benchmark_repetitions), else its one run.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations <= 0) continue;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds_[name] = seconds;
        medians_.insert(name);
      } else if (run.run_type == Run::RT_Iteration && !medians_.count(name)) {
        seconds_[name] = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintRatios();
    PrintGrowth();
  }

 private:
  void PrintRatios() const {
    std::printf("\n%-44s %-40s %10s\n", "subject", "baseline", "ratio");
    for (const auto& [subjectRun, subjectTime] : seconds_) {
      const auto [name, arguments] = SplitName(subjectRun);
      for (const auto& [subject, baseline] : Ratios()) {
        const bool wholeRun = subject.find('/') != std::string::npos;
        if (wholeRun && subject == subjectRun) PrintRatio(subjectRun, subjectTime, baseline);
        if (!wholeRun && subject == name) PrintRatio(subjectRun, subjectTime, baseline + arguments);
      }
    }
  }

  // A run against another run, each named in full.
  void PrintRatio(const std::string& subjectRun, double subjectTime, const std::string& baselineRun) const {
    const auto found = seconds_.find(baselineRun);
    if (found == seconds_.end() || found->second <= 0) return;
    std::printf("%-44s %-40s %10.2f\n", subjectRun.c_str(), baselineRun.c_str(), subjectTime / found->second);
  }

  void PrintGrowth() const {
    std::printf("\n%-44s %10s %12s %12s %14s\n", "growth", "items", "time", "per item", "added per item");
    for (const std::string& family : GrowthFamilies()) {
      std::map<long long, double> bySize;
      for (const auto& [run, seconds] : seconds_) {
        const auto [name, arguments] = SplitName(run);
        if (name != family || arguments.size() < 2) continue;
        char* end = nullptr;
        const long long items = std::strtoll(arguments.c_str() + 1, &end, 10);
        if (items > 0 && NamesOnlyHowItRan(end)) bySize[items] = seconds;
      }
      const std::pair<const long long, double>* previous = nullptr;
      for (const auto& size : bySize) {
        const auto& [items, seconds] = size;
        const std::string added =
            previous ? FormatSeconds((seconds - previous->second) / static_cast<double>(items - previous->first)) : "";
        std::printf("%-44s %10lld %12s %12s %14s\n", previous ? "" : family.c_str(), items,
                    FormatSeconds(seconds).c_str(), FormatSeconds(seconds / static_cast<double>(items)).c_str(),
                    added.c_str());
        previous = &size;
      }
    }
  }

  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};

}  // namespace

void RegisterRatio(const std::string& subject, const std::string& baseline) {
  Ratios().emplace_back(subject, baseline);
}

void RegisterGrowth(const std::string& family) { GrowthFamilies().push_back(family); }

int main(int argc, char** argv) {
  SummaryReporter reporter(ChooseOutput(argc, argv));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
