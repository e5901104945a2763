#pragma once
// Texts written as JSON strings, as zvhost has always written them: in double quotes, the
// quote, the backslash and the control characters escaped (line breaks as \n, the others
// without a short form as \u001b, in lower case), every other character as its own UTF-8.

#include <string>
#include <string_view>

// What becomes of a text that is not UTF-8.
enum class NonUtf8Text {
  // Not written: a file that names a file must name it exactly, or not at all.
  kRefuse,
  // Written with U+FFFD in place of each fault: each byte that cannot start a character, and
  // each character cut short (the bytes of it that were there).
  kReplace,
};

// Whether `text` is UTF-8 that a JSON string may hold as it is.
bool IsUtf8(std::string_view text);

// Appends the JSON string of `text` to `json`. With kRefuse, a text that is not UTF-8
// appends nothing and answers false.
bool AppendJsonString(std::string& json, std::string_view text, NonUtf8Text nonUtf8);
