// zvhost dump: one object set up as the host sets it up while publishing, and one of its
// answers on standard output.

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/base/HostText.h"
#include "host/base/MessageText.h"
#include "host/base/NumberParsing.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/DumpQuery.h"
#include "host/cli/DumpSettings.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/cli/NearestName.h"
#include "host/plugins/CHostObject.h"
#include "host/publish/CPublishedFiles.h"
#include "host/publish/LinkedFileCheck.h"
#include "platform/FileSystem.h"

namespace {

// Positions follow the synopsis: PLUGIN, WHAT, then N or DIR. The minimum of two operands
// guarantees the first two; the third may be missing and has to be checked before it is read.
constexpr std::size_t kPluginOperand = 0;
constexpr std::size_t kWhatOperand = 1;
constexpr std::size_t kArgumentOperand = 2;

// Finds the query and checks that the third operand is there exactly when the query wants one. The
// reference leads into the static query table, so it stays valid after the return.
const DumpQuery& QueryOf(const std::vector<std::string>& operands) {
  const DumpQuery* query = FindDumpQuery(operands[kWhatOperand]);
  if (query == nullptr) {
    std::vector<std::string> names;
    for (const DumpQuery& known : DumpQueries()) names.push_back(known.name);
    throw CUsageError("dump cannot answer " + QuotedText(operands[kWhatOperand]) +
                      DidYouMean(operands[kWhatOperand], names, true));
  }
  const bool hasArgument = operands.size() > kArgumentOperand;
  const bool takesArgument = query->argumentKind != DumpArgumentKind::kNone;
  // "dump p html 3" fails here because html takes nothing, and "dump p url" fails on the next line
  // because url needs N.
  if (!takesArgument && hasArgument) throw CUsageError("dump " + query->name + " takes no argument");
  if (takesArgument && !hasArgument) throw CUsageError("dump " + query->name + " needs " + query->argumentName);
  return *query;
}

// Relies on QueryOf having run first: the third operand is read without a check of its own. A
// query without an argument gets number 0 and an empty text.
DumpArgument ArgumentOf(const DumpQuery& query, const std::vector<std::string>& operands) {
  DumpArgument argument;
  // Names the operand in error messages, for example "the N of dump url".
  const std::string what = "the " + query.argumentName + " of dump " + query.name;
  switch (query.argumentKind) {
    case DumpArgumentKind::kNone: break;
    case DumpArgumentKind::kNumber: argument.number = ParseInt(operands[kArgumentOperand], what); break;
    case DumpArgumentKind::kFolder:
      // Handed over as the host hands its page folder: ending with a separator.
      argument.text = ArgumentToText(operands[kArgumentOperand], what);
      AddClosingSeparator(argument.text);
      break;
  }
  return argument;
}

int RunDump(CCommandContext& context) {
  // Everything on the command line is checked before any plug-in is loaded.
  const std::vector<std::string>& operands = context.Operands();
  const DumpQuery& query = QueryOf(operands);
  const DumpArgument argument = ArgumentOf(query, operands);
  const DumpSettings settings = ParseDumpSettings(context.Arguments());

  const CHostObject object(context.LoadNamedPlugin(operands[kPluginOperand]));
  // Applied before anything is asked, so that both the check of linked files and the answer see
  // the object as it was set up.
  ApplyDumpSettings(settings, object);
  // The check has to come before the answer, because asking for the answer is what copies the
  // files. Without --publish-folder it works with an empty list of rules.
  if (query.copiesLinkedFiles) {
    std::vector<LinkedFile> files;
    std::vector<std::string> warnings;
    CLinkedFileProbes probes;
    CheckLinkedFiles(object, settings.publishFolders.value_or(CStringArray()), operands[kPluginOperand], probes, files,
                     warnings);
    // Warnings go to the error stream, so standard output carries nothing but the answer.
    for (const std::string& warning : warnings) context.Err() << WarningLine(warning);
    CPublishedFiles published;
    ClaimLinkedFiles(files, published);
  }
  // Written without an added line break, which would alter a raw record. The exit code does not
  // depend on the answer: copy-files writing 0 still ends in success.
  context.Out() << query.answer(object, argument);
  return kExitSuccess;
}

HelpList DumpAnswers() {
  HelpList answers{"WHAT is one of:", {}};
  for (const DumpQuery& query : DumpQueries()) {
    // The help is built from the table that the lookup uses, so a new query shows up by itself:
    // "url N" with an argument, plain "html" without.
    const std::string term = query.argumentName.empty() ? query.name : query.name + " " + query.argumentName;
    answers.terms.push_back({term, query.description});
  }
  return answers;
}

}  // namespace

// The range of 2 to 3 operands covers the queries with and without an argument; QueryOf settles
// which of the two applies.
HostCommand DumpCommand() {
  return HostCommand{
      .name = "dump",
      .synopsis = "PLUGIN [OPTIONS] WHAT [N|DIR]",
      .minOperands = 2,
      .maxOperands = 3,
      .options = DumpSettingOptions(),
      .summary = "write one answer of an object, set up as for publishing",
      .details =
          "Creates an object, loads its record when one is given, hands it the settings of the options in the "
          "order the host does (record, id, site structure, publish rules, font folders, breakpoint, box, new "
          "link addresses) and writes its answer to WHAT to standard output.",
      .lists = {DumpAnswers()},
      .run = RunDump,
  };
}
