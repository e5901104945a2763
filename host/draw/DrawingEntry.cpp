// The entry point of zvhost's drawing library: the commands that draw, by name.

#include <string>
#include <string_view>
#include <type_traits>

#include "host/base/HostError.h"
#include "host/cli/DrawingCommand.h"
#include "host/draw/DrawingRuns.h"

// Selects the run function by the command's name and returns its exit code; an unknown name
// throws. C linkage and default visibility keep the symbol findable by its plain name.
extern "C" __attribute__((visibility("default"))) int ZvhostRunDrawingCommand(const char* command,
                                                                              CCommandContext& context) {
  // A symbol looked up by name carries no type, so a signature that drifts from DrawingEntryPoint
  // must fail here, in the build.
  static_assert(std::is_same_v<decltype(&ZvhostRunDrawingCommand), DrawingEntryPoint>);
  const std::string_view name = command;
  if (name == "gui") return RunGui(context);
  if (name == "edit") return RunEdit(context);
  if (name == "preview") return RunPreview(context);
  throw CHostError("zvhost's drawing library has no command " + std::string(name));
}
