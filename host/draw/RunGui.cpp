// zvhost gui as it runs: the editor window for a site file, in which a person places, moves,
// resizes and edits the menu objects of each page, saves the site and publishes it.

#include <future>
#include <memory>

#include "host/base/ExitCode.h"
#include "host/cli/CCommandContext.h"
#include "host/draw/DrawingRuns.h"
#include "host/gui/CEditorWindow.h"
#include "host/gui/CGuiApplication.h"
#include "host/site/CSiteEditor.h"

int RunGui(CCommandContext& context) {
  // The site file is read while the display is opened and the window made: on a large site
  // the reading is most of the start, and needs neither.
  std::future<std::unique_ptr<CSiteEditor>> site;
  if (!context.Operands().empty()) {
    site = std::async(std::launch::async, [&plugins = context.Plugins(), file = context.Operands()[0]] {
      return std::make_unique<CSiteEditor>(plugins, file);
    });
  }
  CGuiApplication application("gui");
  CEditorWindow window(context.Plugins(), context.Err());
  if (site.valid()) window.OpenSite(site.get());
  window.show();
  application.Run();
  return kExitSuccess;
}
