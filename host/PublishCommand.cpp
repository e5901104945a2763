// zvhost publish: the host's publishing step for a whole site described in a site file.

#include "host/CCommandContext.h"
#include "host/CSiteDescriptionReader.h"
#include "host/CSitePublisher.h"
#include "host/ExitCode.h"
#include "host/HostCommand.h"
#include "host/HostCommands.h"

namespace {

const std::string kSaveRecordsOption = "--save-records";
const std::string kNodeModulesOption = "--node-modules";

// The option wins over the folder set by ZV_NODE_MODULES_DIR.
std::filesystem::path NodeModulesFolder(const CParsedArguments& arguments) {
  if (const std::string* folder = arguments.Value(kNodeModulesOption)) return *folder;
  return ZV_NODE_MODULES_DIR;
}

int RunPublish(CCommandContext& context) {
  // Both operands are read without a check here; the operand counts of 2 in PublishCommand are
  // what this relies on. The site must stay a local of this function, because the publisher keeps
  // a reference to it and not a copy.
  const SiteDescription site = ReadSiteDescription(context.Operands()[0]);
  PublishOptions options;
  options.nodeModules = NodeModulesFolder(context.Arguments());
  options.saveRecords = context.Arguments().Has(kSaveRecordsOption);
  CSitePublisher publisher(context, site, options);
  // Nothing is printed until Publish has returned, so a run that throws lists no pages that are
  // not in the output folder.
  const PublishSummary summary = publisher.Publish(context.Operands()[1]);
  for (const std::filesystem::path& page : summary.pages) context.Out() << page.string() << '\n';
  for (const std::filesystem::path& record : summary.savedRecords) {
    // The prefix tells these lines from the page paths, which stand alone on theirs.
    context.Out() << "saved record " << record.string() << '\n';
  }
  return kExitSuccess;
}

}  // namespace

// The option names are the same constants that RunPublish and NodeModulesFolder look up, so a
// renamed option stays in step. Only the node modules option has a value name, "DIR"; the other is
// a plain switch.
HostCommand PublishCommand() {
  return HostCommand{
      .name = "publish",
      .synopsis = "SITE OUTDIR [OPTIONS]",
      .minOperands = 2,
      .maxOperands = 2,
      .options =
          {
              {kSaveRecordsOption, "", false, "write each object's record back to its record file"},
              {kNodeModulesOption, "DIR", false, "where the project's npm packages are (default: the project's node_modules)"},
          },
      .summary = "Publishes the pages of the site file SITE (JSON) into OUTDIR: every object of every page\n"
                 "is driven through the host's publishing calls and its markup, style sheets and script\n"
                 "are written into the page with the resource files it asks for. OUTDIR is replaced\n"
                 "only when every page succeeded, and only when it is new, empty or made by publish.\n"
                 "Prints the path of each page written, one a line.",
      .details = "",
      .run = RunPublish,
  };
}
