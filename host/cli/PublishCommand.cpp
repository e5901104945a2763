// zvhost publish: the host's publishing step for a whole site described in a site file.

#include <chrono>
#include <cstdio>

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/base/InstalledFiles.h"
#include "host/base/NumberParsing.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/CStopSignals.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/publish/CPublishStopped.h"
#include "host/publish/CSitePublisher.h"
#include "host/publish/JobCount.h"
#include "host/site/SiteFileReader.h"

namespace {

// Each option's spelling is kept once, since the same string declares the option in PublishCommand
// and looks it up in the parsed arguments.
const std::string kSaveRecordsOption = "--save-records";
const std::string kSharedFilesOption = "--shared-files";
const std::string kJobsOption = "--jobs";
const std::string kQuietOption = "--quiet";
const std::string kStrictOption = "--strict";

// A folder given on the command line wins; the installation's folder is asked for only when the
// option is absent.
std::filesystem::path SharedFiles(const CParsedArguments& arguments) {
  if (const std::string* folder = arguments.Value(kSharedFilesOption)) return *folder;
  return SharedFilesFolder();
}

// Without --jobs the number of cores decides. Zero and negative numbers are refused as usage
// errors, so the publisher gets at least 1 from the command line.
int JobCount(const CParsedArguments& arguments) {
  const std::string* jobs = arguments.Value(kJobsOption);
  if (jobs == nullptr) return AvailableCores();
  // The option's name goes along with the text, as ParseInt takes both.
  const int count = ParseInt(*jobs, kJobsOption);
  if (count < 1) throw CUsageError(kJobsOption + " must be 1 or more, not " + *jobs);
  return count;
}

// Adds a plain "s" for every count but 1: "1 page", "0 pages", "3 pages". It suits only words with
// a regular plural.
std::string Counted(std::size_t count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// "published 3 pages into build/demo in 0.21 s, 1 warning"
std::string SummaryLine(const PublishSummary& summary, const std::string& folder, double seconds) {
  char time[32];
  // Two decimals, so 0.214 becomes "0.21"; snprintf cuts off anything beyond the buffer instead of
  // writing past it.
  std::snprintf(time, sizeof time, "%.2f", seconds);
  std::string line = "published " + Counted(summary.pages.size(), "page") + " into " + folder + " in " + time + " s";
  // Warnings are named only when there are some, so a run without them ends at the time.
  if (summary.warnings > 0) line += ", " + Counted(summary.warnings, "warning");
  return line + "\n";
}

// Gathers the options, runs the publisher, then reports. Output is written only after Publish has
// returned, so a run that throws prints no page paths. Errors other than a stop are not caught
// here and leave the function as exceptions.
int RunPublish(CCommandContext& context) {
  // A steady clock does not jump when the system time is set. It starts before the site file is
  // read, so the reported time includes that reading.
  const auto start = std::chrono::steady_clock::now();
  // Checked before the site file is opened, so a malformed --jobs is reported without reading the
  // site first.
  const int jobs = JobCount(context.Arguments());
  const SiteDescription site = ReadSiteDescription(context.Operands()[0]);
  PublishOptions options;
  options.sharedFiles = SharedFiles(context.Arguments());
  options.saveRecords = context.Arguments().Has(kSaveRecordsOption);
  options.jobs = jobs;
  options.fontCache = CWebFontCache::OfUser();
  options.strict = context.Arguments().Has(kStrictOption);
  // Made before the publisher and outside the try block, so it exists during the whole run and is
  // still alive in the handler that ends the process.
  CStopSignals stopSignals;
  // The publisher gets the function itself, not its result, so it can ask again while it works.
  options.stopRequested = CStopSignals::Received;
  // Declared outside the try block because the reports below still need it.
  PublishSummary summary;
  try {
    // Building the publisher lies inside the try block too, so a stop raised that early is handled
    // in the same way. It is given the error stream, which keeps its messages apart from the page
    // paths.
    CSitePublisher publisher(context.Plugins(), site, options, context.Err());
    summary = publisher.Publish(context.Operands()[1]);
  } catch (const CPublishStopped&) {
    // The workers are stopped and the folder being built is gone: the output is as it was.
    stopSignals.EndByReceivedSignal();
  }
  // --quiet silences the page paths only; saved records and the summary line are still printed.
  if (!context.Arguments().Has(kQuietOption)) {
    for (const std::filesystem::path& page : summary.pages) context.Out() << page.string() << '\n';
  }
  // The prefix "saved record " tells these lines from page paths, which share standard output.
  for (const std::filesystem::path& record : summary.savedRecords) {
    context.Out() << "saved record " << record.string() << '\n';
  }
  // Taken after the paths are printed, so the time covers that output as well.
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // The summary goes to standard error, so standard output holds nothing but page paths and saved
  // records.
  context.Err() << SummaryLine(summary, context.Operands()[1], elapsed.count());
  // Warnings counted in the summary do not change the exit code.
  return kExitSuccess;
}

}  // namespace

// Declares exactly two operands, SITE and OUTDIR, which RunPublish reads by index. An option with
// an empty value name is a flag and is asked for with Has; --shared-files and --jobs name a value
// and are read with Value. A new option needs its constant, its entry here and its use in
// RunPublish. Only --quiet has a short form, given as the last field of its entry.
HostCommand PublishCommand() {
  return HostCommand{
      .name = "publish",
      .synopsis = "SITE OUTDIR [OPTIONS]",
      .minOperands = 2,
      .maxOperands = 2,
      .options =
          {
              {kSaveRecordsOption, "", false, "write each object's record back to its record file"},
              {kSharedFilesOption, "DIR", false,
               "the folder of the jQuery builds that pages carry (default: share/zvhost of the installation)"},
              {kJobsOption, "N", false, "publish pages on N processes at once (default: the number of cores)"},
              {kQuietOption, "", false, "print no page paths", "-q"},
              {kStrictOption, "", false,
               "fail, publishing nothing, on a broken local reference or a linked file that cannot be read"},
          },
      .summary = "publish the pages of a site into a folder",
      .details =
          "Publishes the pages of the site file SITE (JSON) into OUTDIR: every object of every page is driven "
          "through the host's publishing calls and its markup, style sheets and script are written into the page "
          "with the resource files it asks for. OUTDIR is replaced only when every page succeeded, and only when "
          "it is new, empty or made by publish, and holds no mount point (nothing of another file system is "
          "removed) and no file or folder the site is made from (its site file, site structure, records, "
          "contents, icon, web fonts, icon font folders or asset folders). Prints the path of each page written, "
          "one a line, and a summary "
          "on standard error. The pages are published by --jobs processes, started once the plug-ins are loaded "
          "and have read what they read once for the whole site (the icon maps of its font library); "
          "what is written, and what is reported when a page fails, is the same whatever their number. SIGINT "
          "(Ctrl+C) or SIGTERM stops the run: its processes end, what it built is removed, OUTDIR is left as it "
          "was, and zvhost ends by the signal.\n\n"
          "Each object names its plug-in as orbalis, varneth or the name of a plug-in file in the plug-in folder, "
          "and its record by a file that exists (without one it is a new object). The local files the menus link "
          "to are copied beside the pages: one that cannot be read is reported as a warning and left out; one "
          "whose published name is that of a page, a resource or another linked file of other bytes stops the "
          "run (rename the file, or give its type a publish folder).\n\n"
          "The asset folders of the site (assets/ beside the site file, or those its assets field names) are "
          "copied into OUTDIR as they are. A page's content and its menus may name the site's pages, the files "
          "of its asset folders and the files the menus link to; a local address that names none of them is "
          "reported as a warning, or with --strict as an error. 'zvhost help site' lists the fields of a site "
          "file.",
      .run = RunPublish,
  };
}
