#pragma once
// Benchmarks run at several sizes, their one argument being a number of items, whose time per
// item is printed at the end of a run: the whole time divided by the items, and the time each
// item added since the next smaller size. The second stays flat when the work grows linearly,
// whatever the work done once per call.

#include <benchmark/benchmark.h>

#include <string>

// Declares that the runs of family ("BM_Name", run as "BM_Name/10", "BM_Name/1000", ...) are
// listed in the table of growth.
void RegisterGrowth(const std::string& family);

// Registers a family at static-initialisation time, next to its benchmark.
struct GrowthRegistration {
  explicit GrowthRegistration(const std::string& family) { RegisterGrowth(family); }
};

// Counts the run's items (its one argument) and their time each, for the benchmark's own table.
inline void CountPerItem(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["per_item"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
