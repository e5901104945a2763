/*
 * Turns command-line text into integers and rectangles, where each side of a rectangle passes the
 * same strict check as a single number.
 */
#include "host/base/NumberParsing.h"

#include <charconv>
#include <vector>

#include "host/base/HostError.h"
#include "host/base/MessageText.h"

int ParseInt(std::string_view text, const std::string& what) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no spaces and accepts no "+". "12px" stops early and fails on stop, while
  // "2147483648" fails on error.
  if (text.empty() || error != std::errc() || stop != end) {
    throw CUsageError(what + " must be a whole number, not " + QuotedText(text));
  }
  return value;
}

RECT ParseRect(std::string_view text, const std::string& what) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // Empty pieces count as fields: "1,,3,4" passes the count of four, then fails at its top.
    fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (fields.size() != 4) {
    throw CUsageError(what + " must be LEFT,TOP,RIGHT,BOTTOM, not " + QuotedText(text));
  }
  return RECT{ParseInt(fields[0], what + " left"), ParseInt(fields[1], what + " top"),
              ParseInt(fields[2], what + " right"), ParseInt(fields[3], what + " bottom")};
}
