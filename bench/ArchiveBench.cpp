// Storing and loading a large menu record, against copying the same number of bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "MenuFixtures.h"
#include "RatioTable.h"
#include "platform/CArchive.h"

namespace {

// Times one serialization routine in both directions on the same generated menu, with a plain copy
// of the stored bytes as the baseline. A default-constructed archive is written to, while one
// built from bytes is read from, so the load and copy runs first need a stored record, prepared
// here outside their timed loops.
std::vector<std::uint8_t> StoredMenu(int count) {
  CMenuItemArray menu = MakeMenu(count);
  CArchive archive;
  SerializeMenuItems(archive, menu);
  return archive.GetBuffer();
}

void BM_ArchiveStoreMenu(benchmark::State& state) {
  CMenuItemArray menu = MakeMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A fresh archive per iteration makes every store start from an empty buffer, with its
    // construction and destruction timed too.
    CArchive archive;
    SerializeMenuItems(archive, menu);
    benchmark::DoNotOptimize(archive.GetBuffer().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ArchiveLoadMenu(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = StoredMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CArchive archive(bytes);
    // Declared inside the loop so that each load fills an empty menu; releasing its items is timed
    // as well.
    CMenuItemArray menu;
    SerializeMenuItems(archive, menu);
    benchmark::DoNotOptimize(menu.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: moving the record's bytes once, into a buffer allocated each time as the archive does.
void BM_CopyRecordBytes(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = StoredMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::uint8_t> copy(bytes.size());
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The sizes must agree across all three, since the ratio table pairs runs by name plus argument:
// "BM_ArchiveStoreMenu/100000" is divided by "BM_CopyRecordBytes/100000".
BENCHMARK(BM_ArchiveStoreMenu)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveLoadMenu)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyRecordBytes)->Arg(100000)->Unit(benchmark::kMillisecond);

const RatioRegistration kStore("BM_ArchiveStoreMenu", "BM_CopyRecordBytes");
const RatioRegistration kLoad("BM_ArchiveLoadMenu", "BM_CopyRecordBytes");

}  // namespace
