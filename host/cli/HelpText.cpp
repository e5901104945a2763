/*
 * Lays out help text in columns: it splits text into words, fills them into lines of at most
 * kHelpWidth columns, and sets a term beside its description. WrappedParagraphs and both forms of
 * HelpEntry end in Fill, which tracks the current column. Widths are counted in characters rather
 * than bytes.
 */
#include "host/cli/HelpText.h"

#include <vector>

namespace {

constexpr std::size_t kDescriptionColumn = 30;
constexpr std::size_t kOptionIndent = 2;
// Long options without a short one line up with those after one: "-q, ".
constexpr std::size_t kShortOptionWidth = 4;

// Columns on a terminal: bytes that begin a UTF-8 character.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: the two bytes C3 A9 count as
  // one column.
  for (const char byte : text) columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return columns;
}

// The views point into the caller's text, so they must not outlive it. Runs of blanks and single
// newlines vanish here.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (true) {
    start = text.find_first_not_of(" \n", start);
    if (start == std::string_view::npos) return words;
    // At the last word find_first_of gives npos, the largest value, and min brings it back to the
    // end of the text.
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    words.push_back(text.substr(start, end - start));
    start = end;
  }
}

// The words filled into lines; the first line starts `used` columns in, on a line already
// begun, and every further one is indented by `indent`.
std::string Fill(std::string_view text, std::size_t indent, std::size_t used) {
  std::string filled;
  std::size_t column = used;
  bool lineEmpty = true;
  for (const std::string_view word : Words(text)) {
    const std::size_t width = Columns(word);
    // The 1 is the space before the word. From column 70 a word of 8 ends at 79 and stays; one of
    // 9 moves down. A word too long for any line is still placed whole, because an empty line is
    // never broken.
    if (!lineEmpty && column + 1 + width > kHelpWidth) {
      filled += "\n" + std::string(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      filled += ' ';
      ++column;
    }
    filled += word;
    column += width;
    lineEmpty = false;
  }
  return filled + "\n";
}

}  // namespace

std::string WrappedParagraphs(std::string_view text, std::size_t indent) {
  std::string wrapped;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\n\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (!wrapped.empty()) wrapped += "\n";
    wrapped += std::string(indent, ' ') + Fill(text.substr(start, end - start), indent, indent);
    // Skips the two newlines; after the last paragraph this passes the end and stops the loop.
    start = end + 2;
  }
  return wrapped;
}

std::string HelpEntry(const std::string& term, const std::string& description, std::size_t indent) {
  std::string line(indent, ' ');
  line += term;
  // Keeps at least two spaces before the description: a line of 28 columns shares it, one of 29
  // sends the description to the next line.
  if (Columns(line) + 2 > kDescriptionColumn) {
    line += "\n";
    line += std::string(kDescriptionColumn, ' ');
  } else {
    line += std::string(kDescriptionColumn - Columns(line), ' ');
  }
  return line + Fill(description, kDescriptionColumn, kDescriptionColumn);
}

std::string OptionTerm(const OptionDefinition& option) {
  std::string term = option.shortName.empty() ? option.name : option.shortName + ", " + option.name;
  if (!option.valueName.empty()) term += " " + option.valueName;
  return term;
}

std::string HelpEntry(const OptionDefinition& option) {
  // "-q, --quiet" starts at column 2 and "--jobs N" at 6, so both long names begin at column 6.
  const std::size_t indent = kOptionIndent + (option.shortName.empty() ? kShortOptionWidth : 0);
  return HelpEntry(OptionTerm(option), option.description, indent);
}
