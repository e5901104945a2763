#pragma once
// Expected texts of the published output: lines ending with CR LF, single rules cut out of a
// sheet, and lists of names.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/CStringArray.h"

// The lines, each one followed by CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The first rule whose selector line is exactly selector, from that line to its "}" line;
// "" when the sheet has no such rule.
inline std::string RuleOf(const std::string& sheet, const std::string& selector) {
  const std::string head = selector + "\r\n{\r\n";
  std::size_t start = std::string::npos;
  if (sheet.starts_with(head)) {
    start = 0;
  } else {
    const std::size_t found = sheet.find("\r\n" + head);
    if (found == std::string::npos) return {};
    start = found + 2;
  }
  const std::size_t end = sheet.find("}\r\n", start);
  return end == std::string::npos ? sheet.substr(start) : sheet.substr(start, end + 3 - start);
}

// How often part occurs in text, without overlaps.
inline std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The entries of a list, so that a failed comparison shows them.
inline std::vector<std::string> Texts(const CStringArray& list) {
  std::vector<std::string> texts;
  for (const CString& entry : list) texts.push_back(entry.ToUtf8());
  return texts;
}
