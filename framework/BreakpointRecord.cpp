/*
 * Saves and loads the breakpoint map through one function, with the archive's direction choosing
 * the branch.
 */
#include "framework/BreakpointRecord.h"

#include <cstddef>
#include <cstdint>

namespace {

// Two empty strings of the 8-bit form: the smallest record of a pair.
constexpr std::size_t kMinPairRecordBytes = 2;

void StoreBreakpointData(CArchive& archive, const CMapStringToString& breakpointData) {
  archive.WriteCount(static_cast<std::uint64_t>(breakpointData.GetCount()));
  for (const auto& [key, value] : breakpointData) archive << key << value;
}

void LoadBreakpointData(CArchive& archive, CMapStringToString& breakpointData) {
  const std::uint64_t count = archive.ReadCount();
  // The count comes from the record itself, so it is checked against the smallest size of a pair
  // before the loop relies on it.
  archive.CheckCount(count, kMinPairRecordBytes);
  for (std::uint64_t index = 0; index < count; ++index) {
    // Key and value are read in separate statements because C++ does not fix the order in which
    // arguments of one call are evaluated.
    const CString key = archive.ReadString();
    const CString value = archive.ReadString();
    breakpointData.SetAt(key, value);
  }
}

}  // namespace

void SerializeBreakpointData(CArchive& archive, CMapStringToString& breakpointData) {
  if (archive.IsStoring()) {
    StoreBreakpointData(archive, breakpointData);
  } else {
    LoadBreakpointData(archive, breakpointData);
  }
}
