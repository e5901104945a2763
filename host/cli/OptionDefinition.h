#pragma once
// One option of a zvhost command as the command table declares it: the parser reads it and
// the help, the manual page and the shell completion describe it.

#include <string>

struct OptionDefinition {
  std::string name;       // with its dashes: "--record"
  std::string valueName;  // "FILE"; empty for a flag without a value
  bool repeatable = false;
  std::string description;
  std::string shortName = {};  // "-q", or empty
};
