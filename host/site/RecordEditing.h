#pragma once
// Editing an object's record in its property sheet. The interface tells the host nothing
// about how the sheet ended, so the host compares the record the object stores before and
// after: the plug-ins change their settings only on OK, so a changed record means an OK
// that changed something, and Cancel (or an OK that changed nothing) leaves it as it was.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "host/plugins/CHostObject.h"

// Runs the sheet and answers the record the object stores afterwards, when it differs from
// the one it stored before.
std::optional<std::vector<std::uint8_t>> ChangedRecordAfter(const CHostObject& object,
                                                            const std::function<void()>& runSheet);

// Runs the sheet and, when the record changed, writes it to the file through a temporary
// file renamed over it; answers whether it was written.
bool EditObjectRecord(const CHostObject& object, const std::filesystem::path& file,
                      const std::function<void()>& runSheet);
