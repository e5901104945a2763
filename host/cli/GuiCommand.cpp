// zvhost gui: the editor window for a site file, in which a person places, moves, resizes and
// edits the menu objects of each page, saves the site and publishes it.

#include "host/cli/DrawingCommand.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"

// Builds the table entry for the editor window. SITE is optional because minOperands is 0 and
// maxOperands is 1, so the window can also open without a site. The work is not done here: the
// lambda hands the context to RunDrawingCommand together with the name "gui", the same call that
// edit and preview make with their own names, so that string has to change along with the command
// it selects.
HostCommand GuiCommand() {
  // Designated initializers must follow the order in which HostCommand declares its fields.
  // Leaving out lists gives it its default, an empty vector, so the help prints no term list for
  // this command.
  return HostCommand{
      .name = "gui",
      .synopsis = "[SITE]",
      .minOperands = 0,
      .maxOperands = 1,
      .options = {},
      .summary = "open the editor window of a site",
      .details =
          "Opens the editor window, with the site file SITE (JSON, as publish reads it) when one is given; New "
          "Site (Ctrl+N) makes a site in a folder, as init does, and opens it, and Open Site (Ctrl+O) opens "
          "another. The pages are listed beside the page shown, on which every object draws its own preview in its "
          "box; a page's objects are loaded when it first shows. Drag a box to move it, its handles to resize it "
          "(never below the object's minimum size), arrow keys move the selected box, Delete removes it; a double "
          "click (or Enter) opens the object's property sheet, and OK with changes writes its record at once. The "
          "toolbar and the Insert menu place a new object of each plug-in of the plug-in folder (click, or drag a "
          "box). The Page menu adds, renames and removes pages and edits their file name, title and description; "
          "Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z) take each step back and do it again. Save writes the site file "
          "with only what changed, Save As under another name; Publish publishes into a folder you choose, then "
          "opens the index page in the desktop's browser. Preview (F5) serves the site as the window holds it, as "
          "serve does, and shows the page on view in the desktop's browser, which then follows every change by "
          "itself until the window closes. Needs a display, as edit does.",
      .run = [](CCommandContext& context) { return RunDrawingCommand("gui", context); },
  };
}
