/*
 * Forwards a drawing command to the drawing library's entry point.
 */
#include "host/cli/DrawingCommand.h"

#include "host/base/InstalledFiles.h"

int RunDrawingCommand(const std::string& command, CCommandContext& context) {
  return RunLibraryCommand(DrawingLibraryFile(), kDrawingEntryPoint, command, context);
}
