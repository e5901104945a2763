// zvhost's editor window on the demo site, with the round icon menu selected.

#include <QTabWidget>
#include <sstream>

#include "host/CCommandContext.h"
#include "host/gui/CEditorWindow.h"
#include "host/gui/CPageCanvas.h"
#include "tests/gallery/GalleryShot.h"

ZV_GALLERY_SHOT(ZvhostEditorWindow) {
  std::ostringstream out;
  std::ostringstream err;
  CCommandContext context(CParsedArguments(), std::filesystem::path(ZV_PLUGIN_DIR), out, err);
  CEditorWindow window(context);
  window.OpenSite(std::filesystem::path(ZV_DEMO_SOURCE_DIR) / "site.json");
  window.resize(1280, 640);
  window.Canvas(0)->Select(1);
  camera.Take("ZvhostEditorWindow", window);
}
