// zvhost new: the record of a new object, as the host stores it in a project file.

#include "host/base/ExitCode.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/plugins/CHostObject.h"
#include "host/site/ObjectRecord.h"

namespace {

int RunNew(CCommandContext& context) {
  const std::filesystem::path file = context.Operands()[1];
  const CHostObject object(context.LoadNamedPlugin(context.Operands()[0]));
  WriteRecordFile(StoreRecord(object), file);
  return kExitSuccess;
}

}  // namespace

HostCommand NewCommand() {
  return HostCommand{
      .name = "new",
      .synopsis = "PLUGIN FILE",
      .minOperands = 2,
      .maxOperands = 2,
      .options = {},
      .summary = "Writes the record of a new object to FILE.",
      .details = "",
      .run = RunNew,
  };
}
