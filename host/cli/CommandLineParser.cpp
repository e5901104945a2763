/*
 * Reads the command line with CLI11 but does the judging itself: CLI11 is set up to accept
 * repeated options and words it does not know, and the checks afterwards raise CUsageError in
 * zvhost's words. ParseCommandLine registers the command table's options and commands, feeds CLI11
 * the list from ForCli11, and gathers the values given before and after the command's name into
 * one CParsedArguments. The checks then follow a set order: values, help or version, unknown
 * command, unknown option, number of operands.
 */
#include "host/cli/CommandLineParser.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>

#include "host/base/HostError.h"
#include "host/cli/CommandTable.h"
#include "host/cli/NearestName.h"

namespace {

// What CLI11 keeps for a flag each time it is given without a value.
constexpr std::string_view kFlagResult = "true";

// A lone "-" and a negative number such as "-5" count as operands; "-x" and "--name" count as
// options.
bool LooksLikeOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-' && !std::isdigit(static_cast<unsigned char>(argument[1]));
}

// Without a leading dash CLI11 takes the name as a positional option; index 0 gives "operand1".
std::string OperandName(std::size_t index) { return "operand" + std::to_string(index + 1); }

// Every option is read as a list of texts: how often it may stand and what its value must
// be, zvhost decides itself, so that its messages use its own words.
void AddOption(CLI::App& app, const OptionDefinition& option) {
  const std::string names = option.shortName.empty() ? option.name : option.shortName + "," + option.name;
  if (option.valueName.empty()) {
    app.add_flag(names);
  } else {
    // Each occurrence takes exactly one value and TakeAll keeps them all, so a repeated option
    // gets through CLI11 and CheckValues can decide whether it may repeat.
    app.add_option(names)->expected(1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  }
}

void AddCommand(CLI::App& app, const HostCommand& command) {
  CLI::App* subcommand = app.add_subcommand(command.name);
  subcommand->set_help_flag();
  // The app has its own copies of the global options for those before the command's name; these
  // serve the ones after it.
  for (const OptionDefinition& option : GlobalOptions()) AddOption(*subcommand, option);
  for (const OptionDefinition& option : command.options) AddOption(*subcommand, option);
  // One positional option per operand: CLI11 reads "--" as the end of the options only while
  // a positional option still waits for its value.
  for (std::size_t i = 0; i < command.maxOperands; ++i) subcommand->add_option(OperandName(i));
}

void TakeValues(const CLI::App& app, const std::vector<OptionDefinition>& options, CParsedArguments& parsed) {
  for (const OptionDefinition& option : options) {
    const CLI::Option* given = app.get_option_no_throw(option.name);
    if (given == nullptr) continue;
    // Values are appended, so calling this for the app and then for the command joins both:
    // "zvhost --plugins a dump --plugins b" ends with two values for --plugins, which CheckValues
    // refuses.
    for (const std::string& value : given->results()) parsed.AddValue(option.name, value);
  }
}

void CheckValues(const std::vector<OptionDefinition>& options, const CParsedArguments& parsed,
                 const std::string& command) {
  for (const OptionDefinition& option : options) {
    const std::vector<std::string>& values = parsed.Values(option.name);
    if (option.valueName.empty()) {
      // "--help=no" stores "no" instead of the flag's usual result and is refused. Repeating a
      // flag is no error, since only the values are looked at.
      if (std::any_of(values.begin(), values.end(), [](const std::string& value) { return value != kFlagResult; }))
        throw CUsageError(option.name + " takes no value", command);
    } else if (values.size() > 1 && !option.repeatable) {
      throw CUsageError(option.name + " given more than once", command);
    }
  }
}

std::vector<std::string> LongNames(const std::vector<OptionDefinition>& options) {
  std::vector<std::string> names;
  for (const OptionDefinition& option : options) names.push_back(option.name);
  return names;
}

[[noreturn]] void ThrowUnknownOption(const std::string& argument, const std::vector<OptionDefinition>& options,
                                     const std::string& command) {
  // Cuts off an attached value, so "--plugin=x" is reported and compared as "--plugin"; without
  // "=" the whole argument is kept.
  const std::string name = argument.substr(0, argument.find('='));
  throw CUsageError("unknown option " + name + DidYouMean(name, LongNames(options), false), command);
}

// CLI11 stops at an option that lacks its value, which can only be the last argument: any
// other takes the argument after it.
[[noreturn]] void ThrowMissingValue(std::span<const std::string> arguments,
                                    const std::vector<OptionDefinition>& options, const std::string& command) {
  for (const OptionDefinition& option : options) {
    if (!arguments.empty() && (arguments.back() == option.name || arguments.back() == option.shortName))
      throw CUsageError(arguments.back() + " needs a value (" + option.valueName + ")", command);
  }
  // Reached when the last argument is not spelled exactly like one of these options.
  throw CUsageError("an option lacks its value", command);
}

// The options valid in one place: the global ones plus --version for zvhost alone, or plus the
// command's own. As --version is not among a command's options, it is unknown after the command's
// name.
std::vector<OptionDefinition> OptionsOf(const HostCommand* command) {
  std::vector<OptionDefinition> options = GlobalOptions();
  if (command == nullptr) {
    options.push_back(VersionOption());
  } else {
    options.insert(options.end(), command->options.begin(), command->options.end());
  }
  return options;
}

const HostCommand* ParsedCommand(const CLI::App& app) {
  const std::vector<CLI::App*> parsed = app.get_subcommands();
  // At most one subcommand can have been parsed, so the first is the one. The pointer leads into
  // the command table and outlives the CLI11 app.
  return parsed.empty() ? nullptr : FindCommand(parsed.front()->get_name());
}

void CheckOperands(const HostCommand& command, std::size_t operands) {
  if (operands >= command.minOperands && operands <= command.maxOperands) return;
  throw CUsageError(command.name + " takes " + (command.synopsis.empty() ? "no operands" : command.synopsis),
                    command.name);
}

// What CLI11 could not place: unknown options, a command name it does not know, operands
// beyond the last; "--" is left out.
std::vector<std::string> Unplaced(const CLI::App& app) {
  // The argument true makes CLI11 include what the subcommand could not place, not just what was
  // left at the top level.
  std::vector<std::string> unplaced = app.remaining(true);
  std::erase(unplaced, "--");
  return unplaced;
}

// Searches the options of every command, because the arguments are rewritten before it is known
// which command they name. Only long names are compared.
bool IsValueOption(std::string_view name) {
  const auto named = [&](const OptionDefinition& option) { return option.name == name && !option.valueName.empty(); };
  if (std::any_of(GlobalOptions().begin(), GlobalOptions().end(), named)) return true;
  return std::any_of(CommandTable().begin(), CommandTable().end(), [&](const HostCommand& command) {
    return std::any_of(command.options.begin(), command.options.end(), named);
  });
}

// The arguments as CLI11 takes them, last first. CLI11 reads "--name=" as "--name" alone and
// takes the next argument as its value; given apart, the empty value stays the value.
std::vector<std::string> ForCli11(std::span<const std::string> arguments) {
  std::vector<std::string> reversed;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    // After "--" everything is an operand, so a word such as "--id=" must stay in one piece from
    // there on.
    optionsEnded = optionsEnded || argument == "--";
    if (!optionsEnded && argument.ends_with('=') &&
        IsValueOption(std::string_view(argument).substr(0, argument.size() - 1))) {
      // "dump --id= p" becomes "dump", "--id", an empty text and "p", so --id gets the empty text
      // and not "p". The pieces are pushed in reading order; the reversal below turns the whole
      // list round.
      reversed.push_back(argument.substr(0, argument.size() - 1));
      reversed.emplace_back();
    } else {
      reversed.push_back(argument);
    }
  }
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string> arguments) {
  CLI::App app("", "zvhost");
  // CLI11's own help flag would claim -h and --help and end the parse by an exception. Without it,
  // the help is an ordinary flag taken from GlobalOptions.
  app.set_help_flag();
  // Set before the commands are added, because a CLI11 subcommand inherits this from its parent
  // when it is created. Unknown words are then collected for Unplaced instead of stopping the
  // parse.
  app.allow_extras();
  // With a maximum of one, a command's name that follows the first command is read as an ordinary
  // word, not as a second command.
  app.require_subcommand(0, 1);
  for (const OptionDefinition& option : OptionsOf(nullptr)) AddOption(app, option);
  for (const HostCommand& command : CommandTable()) AddCommand(app, command);

  // CLI11 changes this list while it parses, so the error path below looks at the untouched
  // arguments.
  std::vector<std::string> cliArguments = ForCli11(arguments);
  try {
    // ArgumentMismatch is itself a ParseError, so its handler has to stand first to be reached.
    app.parse(cliArguments);
  } catch (const CLI::ArgumentMismatch&) {
    const HostCommand* command = ParsedCommand(app);
    ThrowMissingValue(arguments, OptionsOf(command), command ? command->name : "");
  } catch (const CLI::ParseError& error) {
    throw CUsageError(error.what());
  }

  ParsedCommandLine line;
  line.command = ParsedCommand(app);
  const std::string commandName = line.command ? line.command->name : "";
  const std::vector<OptionDefinition> options = OptionsOf(line.command);
  // Values given before the command's name go in first, then those after it.
  TakeValues(app, OptionsOf(nullptr), line.arguments);
  if (line.command) {
    const CLI::App& subcommand = *app.get_subcommands().front();
    TakeValues(subcommand, options, line.arguments);
    for (std::size_t i = 0; i < line.command->maxOperands; ++i) {
      const CLI::Option* operand = subcommand.get_option_no_throw(OperandName(i));
      if (operand->count() > 0) line.arguments.AddOperand(operand->results().front());
    }
  }
  // Done before the help is answered, so a repeated single option or a flag with a value is
  // refused even beside --help.
  CheckValues(options, line.arguments, commandName);
  line.help = line.arguments.Has(kHelpOption);
  line.version = line.arguments.Has(kVersionOption);
  // Leaving here is what lets "zvhost dump --help" pass although dump needs two operands.
  if (line.help || line.version) return line;

  const std::vector<std::string> unplaced = Unplaced(app);
  const auto firstOperand = std::find_if_not(unplaced.begin(), unplaced.end(), LooksLikeOption);
  // CommandNamed is called for its exception. This comes before the option check, so "zvhost dmup
  // --id 3" complains about dmup and not about --id, which only a known command could explain.
  if (line.command == nullptr && firstOperand != unplaced.end()) CommandNamed(*firstOperand);
  const auto firstOption = std::find_if(unplaced.begin(), unplaced.end(), LooksLikeOption);
  if (firstOption != unplaced.end()) ThrowUnknownOption(*firstOption, options, commandName);
  // No options are left in unplaced here, so what remains are surplus operands. Four words after
  // dump give 3 placed and 1 unplaced, and 4 is beyond its maximum of 3.
  if (line.command) CheckOperands(*line.command, line.arguments.Operands().size() + unplaced.size());
  return line;
}
