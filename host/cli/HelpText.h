#pragma once
// The layout of zvhost's help: a term and its description in two columns.

#include <string>

#include "host/cli/COptionParser.h"

// One help line: the term indented by `indent`, the description from a fixed column
// (on the next line when the term is too long).
std::string HelpEntry(const std::string& term, const std::string& description, std::size_t indent);
std::string HelpEntry(const OptionDefinition& option, std::size_t indent);
