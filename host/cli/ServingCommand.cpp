/*
 * Forwards a serving command to the library that is opened for it.
 */
#include "host/cli/ServingCommand.h"

#include "host/base/InstalledFiles.h"

int RunServingCommand(const std::string& command, CCommandContext& context) {
  return RunLibraryCommand(ServingLibraryFile(), kServingEntryPoint, command, context);
}
