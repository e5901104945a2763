/*
 * Builds the whole help text from the command table and the global options, so a command added to
 * the table is listed without a change here. UsageText frames the list, and CommandHelp writes
 * each command's part from its name, synopsis, summary, options and details.
 */
#include "host/cli/Usage.h"

#include "host/cli/CommandTable.h"
#include "host/cli/HelpText.h"
#include "host/plugins/PluginFolder.h"

namespace {

constexpr std::size_t kCommandIndent = 2;
constexpr std::size_t kTextIndent = 6;

// Ends each line with a newline, also a last one that had none: with an indent of 2, "a\nb"
// becomes "  a\n  b\n". A newline at the end of the text adds no blank line, and empty text stays
// empty.
std::string IndentLines(const std::string& text, std::size_t indent) {
  std::string indented;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    indented += std::string(indent, ' ') + text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return indented;
}

std::string CommandHelp(const HostCommand& command) {
  std::string help = std::string(kCommandIndent, ' ') + "zvhost " + command.name;
  if (!command.synopsis.empty()) help += " " + command.synopsis;
  help += "\n" + IndentLines(command.summary, kTextIndent);
  for (const OptionDefinition& option : command.options) help += HelpEntry(option, kTextIndent);
  return help + command.details;
}

}  // namespace

std::string UsageText(const std::vector<OptionDefinition>& globalOptions) {
  std::string text =
      "Usage: zvhost [--plugins DIR] COMMAND [OPTIONS] [OPERANDS]\n"
      "Loads the menu plug-ins and drives them through their entry points, as the website\n"
      "designer does.\n"
      "\n"
      "Commands:\n";
  for (const HostCommand& command : CommandTable()) text += CommandHelp(command);
  text += "\nOptions of every command:\n";
  for (const OptionDefinition& option : globalOptions) text += HelpEntry(option, kCommandIndent);
  text += "\nPLUGIN is one of " + DescribePluginArgument() +
          ".\n"
          "Texts of the plug-ins are written as UTF-8, exactly as they stand.\n"
          "Exit codes: 0 done, 1 failure, 2 usage error, 3 malformed record.\n";
  return text;
}
