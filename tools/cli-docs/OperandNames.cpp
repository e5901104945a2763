/*
 * Reads a command's operand names off its synopsis, word by word, with the brackets removed first
 * so that optional operands count too.
 */
#include "OperandNames.h"

#include <algorithm>
#include <sstream>

namespace {

bool TakesValue(const HostCommand& command, const std::string& name) {
  return std::any_of(command.options.begin(), command.options.end(), [&](const OptionDefinition& option) {
    return (option.name == name || option.shortName == name) && !option.valueName.empty();
  });
}

}  // namespace

std::vector<std::string> OperandNames(const HostCommand& command) {
  std::string synopsis = command.synopsis;
  std::erase(synopsis, '[');
  std::erase(synopsis, ']');
  std::istringstream words(synopsis);
  std::vector<std::string> operands;
  for (std::string word; words >> word;) {
    if (word.starts_with('-')) {
      // The word after such an option is its value, not an operand; a plain switch is skipped
      // alone.
      if (TakesValue(command, word)) words >> word;
    } else if (word != "OPTIONS") {
      operands.push_back(word);
    }
  }
  return operands;
}
