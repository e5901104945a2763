// zvhost edit as it runs: an object's property sheet on the display, as the host opens it when
// the user edits the object, with its record written back when the sheet changed it.

#include <QWidget>

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/DumpSettings.h"
#include "host/cli/ObjectOptions.h"
#include "host/draw/DrawingRuns.h"
#include "host/gui/CGuiApplication.h"
#include "host/plugins/CHostObject.h"
#include "host/site/ObjectRecord.h"

int RunEdit(CCommandContext& context) {
  const DumpSettings settings = ParseDumpSettings(context.Arguments());
  if (!settings.recordFile) throw CUsageError("edit needs " + kRecordOption + " FILE");
  // Before the sheet opens, so that no edit is made that cannot be kept.
  CheckWritable(*settings.recordFile);
  const CGuiApplication application("edit");

  const CHostObject object(context.LoadNamedPlugin(context.Operands()[0]));
  ApplyDumpSettings(settings, object);
  // The host's window, which the sheet is modal to.
  QWidget hostWindow;
  hostWindow.setWindowTitle(QStringLiteral("zvhost edit"));
  if (const auto changed = ChangedRecordAfter(object, [&] { object->Properties(&hostWindow); })) {
    WriteRecordFile(*changed, *settings.recordFile);
    context.Out() << "saved record " << settings.recordFile->string() << '\n';
  }
  return kExitSuccess;
}
