#pragma once
// The answers of the JSON reader.

constexpr int kJsonSuccess = 0;
// Text that breaks the bracket structure or a string escape, or a file that cannot be read.
constexpr int kJsonInvalid = -2;
// A container is still open at the end of the text.
constexpr int kJsonUnclosed = -3;
