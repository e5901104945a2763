/*
 * Sorts arguments into option values and operands, guided by a table of definitions. Parse and
 * ParseLeading share one loop and differ in whether the first operand or "--" ends it. Results add
 * to the caller's object, so one object can collect several passes, and it keeps what was stored
 * before a throw.
 */
#include "host/cli/COptionParser.h"

#include <cctype>

#include "host/base/HostError.h"

namespace {

// Lets "-5" or "-5,0,10,10" pass as an operand; "-.5" still counts as an option.
bool LooksLikeNegativeNumber(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-' && std::isdigit(static_cast<unsigned char>(argument[1]));
}

// A lone "-" is an operand.
bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-' && !LooksLikeNegativeNumber(argument);
}

}  // namespace

const std::string* CParsedArguments::Value(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second.back();
}

const std::vector<std::string>& CParsedArguments::Values(const std::string& name) const {
  // Static, so that the returned reference stays valid after the call.
  static const std::vector<std::string> none;
  const auto found = values_.find(name);
  return found == values_.end() ? none : found->second;
}

const OptionDefinition* COptionParser::Find(const std::string& name) const {
  for (const OptionDefinition& option : definitions_) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

void COptionParser::Parse(std::span<const std::string> arguments, CParsedArguments& parsed) const {
  ParseInto(arguments, parsed, false);
}

std::size_t COptionParser::ParseLeading(std::span<const std::string> arguments, CParsedArguments& parsed) const {
  return ParseInto(arguments, parsed, true);
}

std::size_t COptionParser::ParseInto(std::span<const std::string> arguments, CParsedArguments& parsed,
                                     bool stopAtOperand) const {
  std::size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      // The index skips the "--" itself, whereas a stop at an operand answers that operand's own
      // index.
      if (stopAtOperand) return i + 1;
      for (++i; i < arguments.size(); ++i) parsed.AddOperand(arguments[i]);
      break;
    }
    if (!IsOption(argument)) {
      if (stopAtOperand) return i;
      parsed.AddOperand(argument);
      continue;
    }
    const std::size_t equals = argument.find('=');
    // Without "=", equals is npos and substr takes the whole argument.
    const std::string name = argument.substr(0, equals);
    const OptionDefinition* option = Find(name);
    if (option == nullptr) throw CUsageError("unknown option " + name);
    if (option->valueName.empty()) {
      if (equals != std::string::npos) throw CUsageError(name + " takes no value");
      // The empty value makes Has() true; repeating a flag is no error.
      parsed.AddValue(name, {});
      continue;
    }
    if (parsed.Has(name) && !option->repeatable) throw CUsageError(name + " given more than once");
    if (equals != std::string::npos) {
      parsed.AddValue(name, argument.substr(equals + 1));
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, even "--" or another option's name.
      parsed.AddValue(name, arguments[++i]);
    } else {
      throw CUsageError(name + " needs a value (" + option->valueName + ")");
    }
  }
  return i;
}
