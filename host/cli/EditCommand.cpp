// zvhost edit: an object's property sheet on the display, as the host opens it when the user
// edits the object, with its record written back when the sheet changed it.

#include "host/cli/DrawingCommand.h"
#include "host/cli/DumpSettings.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/cli/ObjectOptions.h"

namespace {

// The settings of dump that the sheet uses; the record is the one edited.
std::vector<OptionDefinition> EditOptions() {
  std::vector<OptionDefinition> options = {
      {kRecordOption, "FILE", false, "the record file to edit (as written by new); written back on OK"},
  };
  for (const OptionDefinition& option : DumpSettingOptions()) {
    const std::string& name = option.name;
    if (name == "--site-structure" || name == "--font-library" || name == "--font-awesome" || name == "--breakpoint") {
      options.push_back(option);
    }
  }
  return options;
}

}  // namespace

HostCommand EditCommand() {
  return HostCommand{
      .name = "edit",
      .synopsis = "PLUGIN --record FILE [OPTIONS]",
      .minOperands = 1,
      .maxOperands = 1,
      .options = EditOptions(),
      .summary = "edit an object's record in its property sheet",
      .details =
          "Opens the object's property sheet on the display, as the host does when a user edits a menu: loads "
          "the record, hands over the site structure, the icon font folders and the breakpoint, then calls "
          "Properties. When the sheet ends, the record is written back, through a temporary file renamed over "
          "it, only if the object now stores a record other than before: OK with changes saves them and prints "
          "\"saved record FILE\"; Cancel, and OK without changes, leave the file untouched and print nothing. "
          "A FILE that is a symbolic link is written through to the file it leads to, which keeps its mode, "
          "owner and group; a FILE you may not write is refused before the sheet opens. "
          "Needs a display (DISPLAY or WAYLAND_DISPLAY; QT_QPA_PLATFORM chooses another Qt platform).",
      .run = [](CCommandContext& context) { return RunDrawingCommand("edit", context); },
  };
}
