#pragma once
// The layout of zvhost's help: paragraphs wrapped to a terminal's width, and terms with
// their descriptions in two columns.

#include <string>
#include <string_view>

#include "host/cli/OptionDefinition.h"

// Every line of help fits a terminal of 80 columns.
constexpr std::size_t kHelpWidth = 79;

// The paragraphs of `text` (separated by an empty line), their words filled into lines of
// kHelpWidth columns at most, each line indented by `indent`, an empty line between two.
std::string WrappedParagraphs(std::string_view text, std::size_t indent);
// One entry: the term indented by `indent`, its description from a fixed column (from the
// next line when the term reaches it), wrapped under itself.
std::string HelpEntry(const std::string& term, const std::string& description, std::size_t indent);
// An option's entry: "-q, --quiet" or "    --jobs N", with its description.
std::string HelpEntry(const OptionDefinition& option);
// "--jobs N", "-q, --quiet": the option as the help and the manual page name it.
std::string OptionTerm(const OptionDefinition& option);
