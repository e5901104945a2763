// zvhost's editor window on the demo site, with the round icon menu selected.

#include <QTabWidget>
#include <sstream>

#include "host/gui/CEditorWindow.h"
#include "host/gui/CPageCanvas.h"
#include "host/plugins/CPluginSet.h"
#include "tests/gallery/GalleryShot.h"

ZV_GALLERY_SHOT(ZvhostEditorWindow) {
  CPluginSet plugins(std::filesystem::path(ZV_PLUGIN_DIR));
  std::ostringstream warnings;
  CEditorWindow window(plugins, warnings);
  window.OpenSite(std::filesystem::path(ZV_DEMO_SOURCE_DIR) / "site.json");
  window.resize(1280, 640);
  window.Canvas(0)->Select(1);
  camera.Take("ZvhostEditorWindow", window);
}
