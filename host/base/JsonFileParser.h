#pragma once
// Hand-written JSON files (site files, record recipes) read into a document.

#include <filesystem>
#include <string_view>

#include "host/base/CJsonDocument.h"

// Deeper documents are refused: no file zvhost reads nests beyond a few levels, and each level
// of a deep one costs far more than the two characters it takes in the file.
constexpr std::size_t kDeepestJsonNesting = 64;

// Parses the whole file, of at most `limit` bytes. Throws CHostError in one short line naming
// the file and, where the fault lies in a value, the field that holds it
// ("pages[0].rect.width"): bad JSON with its line and column, a number too large for any
// field, nesting beyond kDeepestJsonNesting.
CJsonDocument ParseJsonFile(const std::filesystem::path& file, std::size_t limit);
// The same for the text of the file, read already.
CJsonDocument ParseJsonText(std::string_view text, const std::filesystem::path& file);
