// The Select Page dialog on a small site: as it opens on a page, enlarged, and with the larger
// pictures of a denser screen.

#include <string>

#include "framework/CXmlDocument.h"
#include "framework/ui/CSelectPageDlg.h"
#include "tests/gallery/GalleryShot.h"
#include "tests/widgets/ScopedScreenDpi.h"

namespace {

void TakeSelectPage(CGalleryCamera& camera, const QString& name, int dpi, QSize enlargement) {
  CXmlDocument site;
  site.Load(CString::FromUtf8(std::string(ZV_FIXTURES_DIR) + "/site-structure/select-page-site.xml"));
  const ScopedScreenDpi density(dpi);
  CSelectPageDlg dialog(CTreeIconSizing::kByScreenDensity);
  dialog.m_pSiteStructure = &site;
  dialog.m_strPageName = u"Press";
  dialog.show();
  dialog.resize(dialog.size() + enlargement);
  camera.Take(name, dialog);
}

}  // namespace

ZV_GALLERY_SHOT(SelectPage) {
  TakeSelectPage(camera, "select-page", 96, QSize());
  TakeSelectPage(camera, "select-page-enlarged", 96, QSize(160, 90));
  TakeSelectPage(camera, "select-page-120dpi", 120, QSize());
}
