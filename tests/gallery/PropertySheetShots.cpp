// The property sheet frame with two sample pages, each page in front once.

#include "framework/ui/CPropertySheet.h"
#include "tests/gallery/GalleryShot.h"
#include "tests/widgets/SamplePages.h"

ZV_GALLERY_SHOT(PropertySheet) {
  CSampleLayoutPage layout;
  CSampleTextPage text;
  CPropertySheet sheet(CString(u"Orbalis"));
  sheet.AddPage(&layout);
  sheet.AddPage(&text);
  camera.Take("property-sheet", sheet);
  sheet.SetActivePage(1);
  camera.Take("property-sheet-second-page", sheet);
}
