/*
 * Takes the object's stored record before and after its property sheet runs, and saves the second
 * only when the bytes differ.
 */
#include "host/site/RecordEditing.h"

#include "host/site/PublishRecords.h"

std::optional<std::vector<std::uint8_t>> ChangedRecordAfter(const CHostObject& object,
                                                            const std::function<void()>& runSheet) {
  const std::vector<std::uint8_t> before = StoreObjectRecord(object);
  runSheet();
  std::vector<std::uint8_t> after = StoreObjectRecord(object);
  if (after == before) return std::nullopt;
  return after;
}

bool EditObjectRecord(const CHostObject& object, const std::filesystem::path& file,
                      const std::function<void()>& runSheet) {
  const std::optional<std::vector<std::uint8_t>> changed = ChangedRecordAfter(object, runSheet);
  // The file is left untouched here, so an unchanged object that has no record file yet gets none.
  if (!changed) return false;
  SaveRecordFile(*changed, file);
  return true;
}
