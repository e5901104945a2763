// zvhost's editor window on the demo site, its pages listed and the square Varneth trigger of
// the first page selected, and the Page Properties dialog of that page.

#include <sstream>

#include "host/gui/CEditorWindow.h"
#include "host/gui/CPageCanvas.h"
#include "host/gui/CPagePropertiesDialog.h"
#include "host/plugins/CPluginSet.h"
#include "host/site/CSiteEditor.h"
#include "tests/gallery/GalleryShot.h"

ZV_GALLERY_SHOT(ZvhostEditorWindow) {
  CPluginSet plugins(std::filesystem::path(ZV_PLUGIN_DIR));
  std::ostringstream warnings;
  CEditorWindow window(plugins, warnings);
  window.OpenSite(std::filesystem::path(ZV_DEMO_SOURCE_DIR) / "site.json");
  window.resize(1280, 640);
  window.Canvas(0)->Select(0);
  camera.Take("ZvhostEditorWindow", window);
}

ZV_GALLERY_SHOT(ZvhostPagePropertiesDialog) {
  CPluginSet plugins(std::filesystem::path(ZV_PLUGIN_DIR));
  CSiteEditor editor(plugins, std::filesystem::path(ZV_DEMO_SOURCE_DIR) / "site.json");
  CPagePropertiesDialog dialog(QStringLiteral("Page Properties"), editor.Layout().PropertiesOf(0),
                               [](const PageProperties&) {});
  camera.Take("ZvhostPagePropertiesDialog", dialog);
}
