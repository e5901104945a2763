#pragma once
// The answers of the JSON reader, and the bound of nesting a reader may set.

#include <cstddef>
#include <limits>

constexpr int kJsonSuccess = 0;
// Text that breaks the bracket structure or a string escape, or a file that cannot be read.
constexpr int kJsonInvalid = -2;
// A container is still open at the end of the text.
constexpr int kJsonUnclosed = -3;
// Read with a bound of nesting (as the icon map reader reads): the text nests containers
// deeper.
constexpr int kJsonTooDeep = -4;

// No bound of nesting.
inline constexpr std::size_t kAnyJsonNesting = std::numeric_limits<std::size_t>::max();
