// zvhost preview: the object's editor preview, drawn on a white page as the host's editor
// draws it, written to a PNG file.

#include "host/cli/DrawingCommand.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/cli/ObjectOptions.h"

HostCommand PreviewCommand() {
  return HostCommand{
      .name = "preview",
      .synopsis = "PLUGIN [--record FILE] --rect L,T,R,B --out FILE.png",
      .minOperands = 1,
      .maxOperands = 1,
      .options =
          {
              {kRecordOption, "FILE", false, "load the object from a record file (as written by new)"},
              {kRectOption, "L,T,R,B", false, "the object's box on the page (Move, then Draw)"},
              {kOutOption, "FILE", false, "the PNG file to write"},
          },
      .summary = "draw an object's editor preview into a PNG file",
      .details =
          "Draws the object's editor preview into its box on a white page that reaches from the page's origin to "
          "the box's right and bottom edges, and writes the page as a PNG file.",
      .run = [](CCommandContext& context) { return RunDrawingCommand("preview", context); },
  };
}
