/*
 * Looks up option values by name; an absent option gives null or an empty list, not an error.
 */
#include "host/cli/CParsedArguments.h"

const std::string* CParsedArguments::Value(const std::string& name) const {
  const auto found = values_.find(name);
  // AddValue leaves no list empty, so back() is valid.
  return found == values_.end() ? nullptr : &found->second.back();
}

const std::vector<std::string>& CParsedArguments::Values(const std::string& name) const {
  static const std::vector<std::string> none;
  const auto found = values_.find(name);
  return found == values_.end() ? none : found->second;
}
