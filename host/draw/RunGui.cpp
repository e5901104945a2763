// zvhost gui as it runs: the editor window for a site file, in which a person places, moves,
// resizes and edits the menu objects of each page, saves the site and publishes it.

#include "host/base/ExitCode.h"
#include "host/cli/CCommandContext.h"
#include "host/draw/DrawingRuns.h"
#include "host/gui/CEditorWindow.h"
#include "host/gui/CGuiApplication.h"

int RunGui(CCommandContext& context) {
  CGuiApplication application("gui");
  CEditorWindow window(context.Plugins(), context.Err());
  if (!context.Operands().empty()) window.OpenSite(context.Operands()[0]);
  window.show();
  application.Run();
  return kExitSuccess;
}
