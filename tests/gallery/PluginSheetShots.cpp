// Both plug-ins' property sheets as Properties opens them on a new object: the General page in
// front, then the Style page.

#include "orbalis/CZelvoraExtension.h"
#include "orbalis/ui/PropertySheet.h"
#include "tests/gallery/GalleryShot.h"
#include "tests/widgets/WhileSheetOpen.h"
#include "varneth/CZelvoraExtension.h"
#include "varneth/ui/PropertySheet.h"

namespace {

void ShootSheet(CGalleryCamera& camera, CExtensionInterface& object, const QString& plugin) {
  WhileSheetOpen([&] { object.Properties(nullptr); },
                 [&](CPropertySheet& sheet) {
                   camera.Take(plugin + "-sheet", sheet);
                   sheet.SetActivePage(1);
                   camera.Take(plugin + "-style-page", sheet);
                 });
}

}  // namespace

ZV_GALLERY_SHOT(OrbalisSheet) {
  orbalis::CZelvoraExtension object(orbalis::ShowPropertySheet);
  ShootSheet(camera, object, "orbalis");
}

ZV_GALLERY_SHOT(VarnethSheet) {
  varneth::CZelvoraExtension object(varneth::ShowPropertySheet);
  ShootSheet(camera, object, "varneth");
}
