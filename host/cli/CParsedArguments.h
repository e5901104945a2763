#pragma once
// What the command line gave a command: the values of its options, by the options' long
// names, and its operands, each in command-line order.

#include <map>
#include <string>
#include <vector>

class CParsedArguments {
 public:
  bool Has(const std::string& name) const { return values_.contains(name); }
  // The value of a single option; null when it was not given.
  const std::string* Value(const std::string& name) const;
  // Every value of a repeatable option, in command-line order.
  const std::vector<std::string>& Values(const std::string& name) const;
  const std::vector<std::string>& Operands() const { return operands_; }

  void AddValue(const std::string& name, std::string value) { values_[name].push_back(std::move(value)); }
  void AddOperand(std::string operand) { operands_.push_back(std::move(operand)); }

 private:
  std::map<std::string, std::vector<std::string>> values_;
  std::vector<std::string> operands_;
};
