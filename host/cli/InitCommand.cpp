// zvhost init: a new site in a folder, which publishes at once.

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/site/SiteInit.h"

namespace {

// Leaves the making of files to InitSite and only reports its two lists. Operands()[0] relies on
// the minimum of one operand declared below.
int RunInit(CCommandContext& context) {
  const SiteInitResult result = InitSite(context.Operands()[0]);
  // Paths of new files go to standard output and kept files to standard error, so a script that
  // reads the output sees just what this run wrote.
  for (const std::filesystem::path& file : result.written) context.Out() << file.string() << '\n';
  for (const std::filesystem::path& file : result.kept) {
    context.Err() << WarningLine(file.string() + " is there already and is kept as it is");
  }
  // Kept files are warnings and do not change the exit code, so running init again on the same
  // folder can succeed.
  return kExitSuccess;
}

}  // namespace

// DIR is the one operand and there are no options, so no flag exists to replace files that are
// kept.
HostCommand InitCommand() {
  return HostCommand{
      .name = "init",
      .synopsis = "DIR",
      .minOperands = 1,
      .maxOperands = 1,
      .options = {},
      .summary = "make a new site in a folder",
      .details =
          "Writes a site that publishes at once into DIR, making the folder when it is not there: the site file "
          "site.json, one page (index.html) with its content file content/index.html, records/menu.rec with an "
          "Orbalis menu whose links lead to the page, and assets/ with the style sheet and the picture the page "
          "uses. Prints the path of each file written, one a line. A file that is there already is never "
          "replaced: it is kept as it is, with a warning.\n\n"
          "Then: 'zvhost gui DIR/site.json' to edit it, 'zvhost publish DIR/site.json OUTDIR' to publish it, "
          "'zvhost help site' for the fields of its site file.",
      .run = RunInit,
  };
}
