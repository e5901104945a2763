#pragma once
// GNU-style command-line options: "--name VALUE" or "--name=VALUE", options and operands in
// any order, "--" ends the options. A text that looks like a negative number is an operand.

#include <map>
#include <span>
#include <string>
#include <vector>

struct OptionDefinition {
  std::string name;       // with its dashes: "--record"
  std::string valueName;  // "FILE"; empty for a flag without a value
  bool repeatable = false;
  std::string description;
};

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

class COptionParser {
 public:
  explicit COptionParser(std::vector<OptionDefinition> definitions) : definitions_(std::move(definitions)) {}

  // Adds every option and operand to `parsed`. Throws CUsageError on an unknown option, a
  // missing value or a single option given twice (counting what `parsed` holds already).
  void Parse(std::span<const std::string> arguments, CParsedArguments& parsed) const;
  // Adds the options before the first operand; answers the index of that operand.
  std::size_t ParseLeading(std::span<const std::string> arguments, CParsedArguments& parsed) const;

 private:
  const OptionDefinition* Find(const std::string& name) const;
  std::size_t ParseInto(std::span<const std::string> arguments, CParsedArguments& parsed, bool stopAtOperand) const;

  std::vector<OptionDefinition> definitions_;
};
