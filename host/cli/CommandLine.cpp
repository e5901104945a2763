#include "host/cli/CommandLine.h"

#include <algorithm>
#include <optional>

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/base/MessageText.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/CommandTable.h"
#include "host/cli/Usage.h"
#include "platform/CArchiveException.h"

namespace {

const std::string kPluginsOption = "--plugins";

std::vector<OptionDefinition> GlobalOptions() {
  return {
      {kPluginsOption, "DIR", false, "the folder of the plug-in files (default: plugins beside zvhost)"},
      {"--help", "", false, "print this help (also -h)"},
      {"-h", "", false, ""},
  };
}

std::vector<OptionDefinition> ShownGlobalOptions() {
  std::vector<OptionDefinition> options = GlobalOptions();
  std::erase_if(options, [](const OptionDefinition& option) { return option.description.empty(); });
  return options;
}

bool AsksForHelp(std::span<const std::string> arguments) {
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  return std::any_of(arguments.begin(), end, [](const std::string& a) { return a == "--help" || a == "-h"; });
}

struct Invocation {
  const HostCommand* command = nullptr;
  CParsedArguments arguments;
};

// Global options may stand before the command name and among the command's own.
Invocation ParseInvocation(std::span<const std::string> arguments) {
  Invocation invocation;
  const std::size_t commandIndex = COptionParser(GlobalOptions()).ParseLeading(arguments, invocation.arguments);
  if (commandIndex >= arguments.size()) throw CUsageError("no command given");
  invocation.command = FindCommand(arguments[commandIndex]);
  if (invocation.command == nullptr) throw CUsageError("unknown command " + QuotedText(arguments[commandIndex]));

  std::vector<OptionDefinition> options = GlobalOptions();
  options.insert(options.end(), invocation.command->options.begin(), invocation.command->options.end());
  COptionParser(std::move(options)).Parse(arguments.subspan(commandIndex + 1), invocation.arguments);

  const std::size_t operands = invocation.arguments.Operands().size();
  const HostCommand& command = *invocation.command;
  if (operands < command.minOperands || operands > command.maxOperands) {
    throw CUsageError(command.name + " takes " + (command.synopsis.empty() ? "no operands" : command.synopsis));
  }
  return invocation;
}

int ReportUsageError(const CUsageError& error, std::ostream& err) {
  err << ErrorLine(error.what()) << UsageText(ShownGlobalOptions());
  return kExitUsage;
}

std::optional<std::filesystem::path> PluginFolderOption(const CParsedArguments& arguments) {
  const std::string* folder = arguments.Value(kPluginsOption);
  if (folder == nullptr) return std::nullopt;
  return std::filesystem::path(*folder);
}

int Run(const HostCommand& command, CCommandContext& context) {
  // Handled while the context lives: what a plug-in threw needs the plug-in still loaded.
  try {
    const int exitCode = command.run(context);
    context.Out().flush();
    if (!context.Out()) throw CHostError("cannot write to standard output");
    return exitCode;
  } catch (const CUsageError& error) {
    return ReportUsageError(error, context.Err());
  } catch (const CArchiveException& error) {
    context.Err() << ErrorLine(std::string("malformed record: ") + error.what());
    return kExitMalformedRecord;
  } catch (const std::exception& error) {
    context.Err() << ErrorLine(error.what());
    return kExitFailure;
  }
}

}  // namespace

int RunZvhost(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
  if (AsksForHelp(arguments)) {
    out << UsageText(ShownGlobalOptions()) << std::flush;
    if (out) return kExitSuccess;
    err << ErrorLine("cannot write to standard output");
    return kExitFailure;
  }
  Invocation invocation;
  try {
    invocation = ParseInvocation(arguments);
  } catch (const CUsageError& error) {
    return ReportUsageError(error, err);
  }
  CCommandContext context(invocation.arguments, PluginFolderOption(invocation.arguments), out, err);
  return Run(*invocation.command, context);
}
