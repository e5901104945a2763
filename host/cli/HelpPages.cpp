/*
 * Builds the help texts as plain strings from the command table and the option definitions, and
 * prints nothing itself. Both the overview and a command's page are put together from the same
 * sections, whose wrapping and columns come from WrappedParagraphs and HelpEntry. Sections bring
 * their own leading empty line, so the order in which they are joined also decides the spacing.
 */
#include "host/cli/HelpPages.h"

#include <cctype>

#include "host/cli/CommandTable.h"
#include "host/cli/HelpText.h"
#include "host/plugins/PluginFolder.h"

namespace {

constexpr std::size_t kListIndent = 2;

// Starts with a newline so that an empty line parts the section from the text before it.
std::string OptionsSection(const std::string& heading, const std::vector<OptionDefinition>& options) {
  std::string text = "\n" + heading + "\n";
  for (const OptionDefinition& option : options) text += HelpEntry(option);
  return text;
}

std::string PluginOperand() { return "\n" + WrappedParagraphs(PluginOperandText(), 0); }

std::string ExitCodes() { return "Exit codes: 0 done, 1 failure, 2 usage error, 3 malformed record.\n"; }

}  // namespace

// Takes the summary by value and changes its own copy: "edit an object" becomes "Edit an object.".
std::string Sentence(std::string summary) {
  // std::toupper is undefined for negative values, which a plain char can hold for a non-ASCII
  // byte, hence the cast to unsigned char first.
  if (!summary.empty()) summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  return summary + ".";
}

std::string ZvhostDescription() {
  return "Loads the menu plug-ins and drives them through their entry points, as the website designer does: "
         "lists them, makes and stores their records, shows their answers and previews, opens their property "
         "sheets and the editor window, and publishes sites with them.";
}

std::string PluginOperandText() {
  return "PLUGIN is " + DescribePluginArgument() +
         ". Texts of the plug-ins are written as UTF-8, exactly as they stand.";
}

std::string OverviewHelp() {
  std::string text =
      "Usage: zvhost [--plugins DIR] COMMAND [OPTIONS] [OPERANDS]\n"
      "       zvhost help [COMMAND | site]\n"
      "       zvhost --version\n" +
      WrappedParagraphs(ZvhostDescription(), 0) + "\nCommands:\n";
  for (const HostCommand& command : CommandTable()) text += HelpEntry(command.name, command.summary, kListIndent);
  std::vector<OptionDefinition> options = GlobalOptions();
  // The version option is added to the overview's list only; CommandHelp lists GlobalOptions as
  // they are.
  options.push_back(VersionOption());
  text += OptionsSection("Options:", options);
  text += PluginOperand() + ExitCodes();
  return text + "Run 'zvhost help COMMAND' for the operands and options of one command.\n";
}

// Synopsis, details, lists and options are each left out when empty, so a plain command gets no
// bare headings.
std::string CommandHelp(const HostCommand& command) {
  std::string text = "Usage: zvhost " + command.name;
  if (!command.synopsis.empty()) text += " " + command.synopsis;
  text += "\n" + WrappedParagraphs(Sentence(command.summary), 0);
  if (!command.details.empty()) text += "\n" + WrappedParagraphs(command.details, 0);
  for (const HelpList& list : command.lists) {
    text += "\n" + list.heading + "\n";
    for (const HelpTerm& term : list.terms) text += HelpEntry(term.term, term.description, kListIndent);
  }
  if (!command.options.empty()) text += OptionsSection("Options:", command.options);
  text += OptionsSection("Options of every command:", GlobalOptions());
  // The paragraph on PLUGIN appears only when the synopsis contains that word. It brings its own
  // leading newline; the other branch adds one, so an empty line follows the options either way.
  text += command.synopsis.find("PLUGIN") == std::string::npos ? "\n" : PluginOperand();
  return text + ExitCodes();
}

// The literals are joined at compile time, so ZV_VERSION must expand to a string literal.
std::string VersionText() { return "zvhost " ZV_VERSION "\n"; }
