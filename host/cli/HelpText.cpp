#include "host/cli/HelpText.h"

namespace {
constexpr std::size_t kDescriptionColumn = 32;
}

std::string HelpEntry(const std::string& term, const std::string& description, std::size_t indent) {
  std::string line(indent, ' ');
  line += term;
  if (line.size() + 2 > kDescriptionColumn) {
    line += "\n";
    line += std::string(kDescriptionColumn, ' ');
  } else {
    line += std::string(kDescriptionColumn - line.size(), ' ');
  }
  return line + description + "\n";
}

std::string HelpEntry(const OptionDefinition& option, std::size_t indent) {
  const std::string term = option.valueName.empty() ? option.name : option.name + " " + option.valueName;
  return HelpEntry(term, option.description, indent);
}
