// The entry point of zvhost's serving library: zvhost serve.

#include <string>
#include <string_view>
#include <type_traits>

#include "host/base/HostError.h"
#include "host/cli/ServingCommand.h"
#include "host/serving/ServingRuns.h"

// C linkage keeps the symbol's name unmangled and default visibility exports it, so it can be
// looked up by name. The assertion stops the build if its signature drifts from CommandEntryPoint.
extern "C" __attribute__((visibility("default"))) int ZvhostRunServingCommand(const char* command,
                                                                              CCommandContext& context) {
  static_assert(std::is_same_v<decltype(&ZvhostRunServingCommand), CommandEntryPoint>);
  const std::string_view name = command;
  if (name == "serve") return RunServe(context);
  throw CHostError("zvhost's serving library has no command " + std::string(name));
}
