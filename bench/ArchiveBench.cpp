// Storing and loading a large menu record, against copying the same number of bytes; and,
// to show what of that is the menu's own shape, copying each of its texts once and loading
// with the release of the loaded menu left out of the timing.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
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
    CArchive archive = CArchive::Borrowing(bytes);
    CMenuItemArray menu;
    SerializeMenuItems(archive, menu);
    benchmark::DoNotOptimize(menu.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Building the menu alone: the loaded menu is released outside the timing.
void BM_ArchiveLoadMenuTreeKept(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = StoredMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CArchive archive = CArchive::Borrowing(bytes);
    auto menu = std::make_unique<CMenuItemArray>();
    SerializeMenuItems(archive, *menu);
    benchmark::DoNotOptimize(menu->size());
    state.PauseTiming();
    menu.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::uint8_t* CopyTexts(const std::vector<CMenuItem>& items, std::uint8_t* to) {
  const auto copy = [&to](const CString& text) {
    const std::size_t bytes = 2 * static_cast<std::size_t>(text.GetLength());
    std::memcpy(to, text.GetString(), bytes);
    to += bytes;
  };
  for (const CMenuItem& item : items) {
    copy(item.m_strText);
    copy(item.m_strURL);
    copy(item.m_strTarget);
    copy(item.m_strIcon);
    copy(item.m_strTextCopy);
    to = CopyTexts(item.m_Items, to);
  }
  return to;
}

// What any store of the menu does at least: each of its texts, which lie apart on the heap,
// copied once into one buffer of the record's size.
void BM_CopyMenuTexts(benchmark::State& state) {
  const CMenuItemArray menu = MakeMenu(static_cast<int>(state.range(0)));
  const std::size_t size = StoredMenu(static_cast<int>(state.range(0))).size();
  for (auto _ : state) {
    std::vector<std::uint8_t> copy(size);
    benchmark::DoNotOptimize(CopyTexts(menu.Get(), copy.data()));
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

BENCHMARK(BM_ArchiveStoreMenu)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveLoadMenu)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveLoadMenuTreeKept)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMenuTexts)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyRecordBytes)->Arg(100000)->Unit(benchmark::kMillisecond);

const RatioRegistration kStore("BM_ArchiveStoreMenu", "BM_CopyRecordBytes");
const RatioRegistration kLoad("BM_ArchiveLoadMenu", "BM_CopyRecordBytes");
const RatioRegistration kLoadTreeKept("BM_ArchiveLoadMenuTreeKept", "BM_CopyRecordBytes");
const RatioRegistration kTexts("BM_CopyMenuTexts", "BM_CopyRecordBytes");

}  // namespace
