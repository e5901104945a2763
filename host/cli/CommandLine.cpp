/*
 * Turns one run of zvhost into an exit code. RunZvhost parses the arguments, answers a request for
 * the version or the help itself, and otherwise builds the context and passes it to Run, which
 * calls the command. Errors from parsing and from the command end as a message on the error stream
 * and an exit code for their kind.
 */
#include "host/cli/CommandLine.h"

#include "host/base/ExitCode.h"
#include "host/base/FailureMessage.h"
#include "host/base/HostError.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/CommandLineParser.h"
#include "host/cli/CommandTable.h"
#include "host/cli/HelpPages.h"
#include "platform/CArchiveException.h"

namespace {

// One line, and where to read more.
int ReportUsageError(const CUsageError& error, const std::string& command, std::ostream& err) {
  // With no command known the hint names the general help; for dump it reads "Try 'zvhost dump
  // --help'."
  const std::string help = command.empty() ? "zvhost --help" : "zvhost " + command + " --help";
  err << ErrorLine(error.what()) << "Try '" << help << "'.\n";
  return kExitUsage;
}

int Print(const std::string& text, std::ostream& out, std::ostream& err) {
  // Flushed before the test, since a full disk or closed pipe may only show once the buffered text
  // is written out.
  out << text << std::flush;
  if (out) return kExitSuccess;
  err << ErrorLine("cannot write to standard output");
  return kExitFailure;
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
    // Flushed here so that a failed write replaces the command's own exit code, which could be
    // success.
    context.Out().flush();
    if (!context.Out()) throw CHostError("cannot write to standard output");
    return exitCode;
  } catch (const CUsageError& error) {
    // A command may throw without naming itself, as dump does; the command being run then fills
    // the hint.
    return ReportUsageError(error, error.Command().empty() ? command.name : error.Command(), context.Err());
  } catch (const CArchiveException& error) {
    context.Err() << ErrorLine(FailureMessage(error));
    return kExitMalformedRecord;
  } catch (const std::exception& error) {
    context.Err() << ErrorLine(error.what());
    return kExitFailure;
  }
}

}  // namespace

int RunZvhost(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
  ParsedCommandLine line;
  try {
    line = ParseCommandLine(arguments);
  } catch (const CUsageError& error) {
    return ReportUsageError(error, error.Command(), err);
  }
  // With both --version and --help given, the version wins.
  if (line.version) return Print(VersionText(), out, err);
  if (line.help) return Print(line.command ? CommandHelp(*line.command) : OverviewHelp(), out, err);
  if (line.command == nullptr) {
    // zvhost alone: what it can do, as a usage error.
    err << OverviewHelp();
    return kExitUsage;
  }
  // Read before the arguments are moved into the context, which leaves nothing dependable in them.
  std::optional<std::filesystem::path> pluginFolder = PluginFolderOption(line.arguments);
  CCommandContext context(std::move(line.arguments), std::move(pluginFolder), out, err);
  return Run(*line.command, context);
}
