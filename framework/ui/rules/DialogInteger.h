#pragma once
// The number a dialog's number field holds: white space around an optional sign and decimal
// digits, nothing else. A number beyond the range of an int is not taken (it would change).

#include <optional>
#include <string_view>

std::optional<int> ParseDialogInteger(std::u16string_view text);
