// zvhost new: the record of a new object, as the host stores it in a project file.

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/plugins/CHostObject.h"
#include "host/site/ObjectRecord.h"

namespace {

const std::string kForceOption = "--force";

int RunNew(CCommandContext& context) {
  const std::filesystem::path file = context.Operands()[1];
  const CHostObject object(context.LoadNamedPlugin(context.Operands()[0]));
  // A record already there may be a menu someone edited: it is replaced only on request.
  const ExistingFile existing = context.Arguments().Has(kForceOption) ? ExistingFile::kReplace : ExistingFile::kKeep;
  if (!WriteRecordFile(StoreRecord(object), file, existing)) {
    throw CHostError(file.string() + " exists already; give " + kForceOption + " to replace it");
  }
  return kExitSuccess;
}

}  // namespace

HostCommand NewCommand() {
  return HostCommand{
      .name = "new",
      .synopsis = "PLUGIN FILE [--force]",
      .minOperands = 2,
      .maxOperands = 2,
      .options =
          {
              {kForceOption, "", false, "replace FILE when it exists"},
          },
      .summary = "write the record of a new object",
      .details =
          "Writes the record of a new object of PLUGIN to FILE, as the host stores it in a project file, "
          "through a temporary file renamed to FILE. A FILE that exists already is left as it is, unless "
          "--force is given.",
      .run = RunNew,
  };
}
