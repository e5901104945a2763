#pragma once
// A list in a command's help: a heading and terms with what each means, such as the answers
// that dump's WHAT chooses between.

#include <string>
#include <vector>

struct HelpTerm {
  std::string term;
  std::string description;
};

struct HelpList {
  std::string heading;  // "WHAT is one of:"
  std::vector<HelpTerm> terms;
};
