// zvhost info: what the host shows on its toolbar and in its list of extensions.

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/plugins/CHostObject.h"
#include "host/plugins/PluginFolder.h"

namespace {

// The columns are file name, toolbar text, description and version, with tabs between them.
void WritePluginLine(CCommandContext& context, const CPluginLibrary& library) {
  // The object is made before anything is written, so a failure here leaves no half line in the
  // list.
  const CHostObject object(library);
  context.Out() << library.GetFileName() << '\t';
  context.WriteText(library.GetToolbarText());
  context.Out() << '\t';
  context.WriteText(library.GetDescription());
  context.Out() << '\t' << object.GetVersion() << '\n';
}

int RunInfo(CCommandContext& context) {
  const std::filesystem::path folder = context.Plugins().Folder();
  const std::vector<std::filesystem::path> files = ListPluginFiles(folder);
  // An empty folder counts as a failure rather than as an empty list, so a wrong plug-in folder
  // does not look like success.
  if (files.empty()) throw CHostError("no plug-in files in " + folder.string());
  // A file that fails is reported and the others are still listed.
  int exitCode = kExitSuccess;
  for (const std::filesystem::path& file : files) {
    // The try stands inside the loop and covers loading as well as writing. One CHostError costs
    // only that file; another type of exception would end the whole listing.
    try {
      WritePluginLine(context, context.Plugins().Load(file));
    } catch (const CHostError& error) {
      context.Err() << ErrorLine(error.what());
      // Remembered until the end: one failing file among many still makes the command exit with
      // failure.
      exitCode = kExitFailure;
    }
  }
  return exitCode;
}

}  // namespace

// Takes no operands; the folder comes from the context's plug-ins.
HostCommand InfoCommand() {
  return HostCommand{
      .name = "info",
      .synopsis = "",
      .minOperands = 0,
      .maxOperands = 0,
      .options = {},
      .summary = "list the plug-ins of the plug-in folder",
      .details =
          "Writes one line per plug-in file of the plug-in folder, sorted by name: file name, toolbar text, "
          "description and interface version, separated by tabs.",
      .run = RunInfo,
  };
}
