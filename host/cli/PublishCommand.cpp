// zvhost publish: the host's publishing step for a whole site described in a site file.

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/base/NumberParsing.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/publish/CSitePublisher.h"
#include "host/publish/JobCount.h"
#include "host/site/SiteFileReader.h"

namespace {

const std::string kSaveRecordsOption = "--save-records";
const std::string kNodeModulesOption = "--node-modules";
const std::string kJobsOption = "--jobs";

std::filesystem::path NodeModulesFolder(const CParsedArguments& arguments) {
  if (const std::string* folder = arguments.Value(kNodeModulesOption)) return *folder;
  return ZV_NODE_MODULES_DIR;
}

int JobCount(const CParsedArguments& arguments) {
  const std::string* jobs = arguments.Value(kJobsOption);
  if (jobs == nullptr) return AvailableCores();
  const int count = ParseInt(*jobs, kJobsOption);
  if (count < 1) throw CUsageError(kJobsOption + " must be 1 or more, not " + *jobs);
  return count;
}

int RunPublish(CCommandContext& context) {
  const int jobs = JobCount(context.Arguments());
  const SiteDescription site = ReadSiteDescription(context.Operands()[0]);
  PublishOptions options;
  options.nodeModules = NodeModulesFolder(context.Arguments());
  options.saveRecords = context.Arguments().Has(kSaveRecordsOption);
  options.jobs = jobs;
  CSitePublisher publisher(context.Plugins(), site, options, context.Err());
  const PublishSummary summary = publisher.Publish(context.Operands()[1]);
  for (const std::filesystem::path& page : summary.pages) context.Out() << page.string() << '\n';
  for (const std::filesystem::path& record : summary.savedRecords) {
    context.Out() << "saved record " << record.string() << '\n';
  }
  return kExitSuccess;
}

}  // namespace

HostCommand PublishCommand() {
  return HostCommand{
      .name = "publish",
      .synopsis = "SITE OUTDIR [OPTIONS]",
      .minOperands = 2,
      .maxOperands = 2,
      .options =
          {
              {kSaveRecordsOption, "", false, "write each object's record back to its record file"},
              {kNodeModulesOption, "DIR", false,
               "where the project's npm packages are (default: the project's node_modules)"},
              {kJobsOption, "N", false, "publish pages on N processes at once (default: the number of cores)"},
          },
      .summary =
          "Publishes the pages of the site file SITE (JSON) into OUTDIR: every object of every page\n"
          "is driven through the host's publishing calls and its markup, style sheets and script\n"
          "are written into the page with the resource files it asks for. OUTDIR is replaced\n"
          "only when every page succeeded, and only when it is new, empty or made by publish.\n"
          "Prints the path of each page written, one a line. The pages are published by\n"
          "--jobs processes, each with its own plug-ins loaded; what is written, and what\n"
          "is reported when a page fails, is the same whatever their number.",
      .details =
          "      Each object names its plug-in as orbalis, varneth or the name of a plug-in file in the\n"
          "      plug-in folder, and its record by a file that exists (without one it is a new object).\n"
          "      The local files the menus link to are copied beside the pages: one that cannot be read\n"
          "      is reported as a warning and left out; one whose published name is that of a page, a\n"
          "      resource or another linked file of other bytes stops the run (rename the file, or give\n"
          "      its type a publish folder).\n",
      .run = RunPublish,
  };
}
