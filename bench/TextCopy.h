#pragma once
// The floor of the benchmarks that write a text (markup, style sheets): copying the finished
// text once into a new string.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

inline void RunTextCopy(benchmark::State& state, const std::u16string& text) {
  for (auto _ : state) {
    std::u16string copy = text;
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}
