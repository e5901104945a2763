/*
 * Passes site-wide settings to one object, then its own box.
 */
#include "host/site/SiteSettings.h"

void HandOverSiteSettings(const SiteDescription& site, const CHostObject& object,
                          const ObjectDescription& description) {
  object->LoadBreakpointData(site.baseBreakpoint, 0);
  CStringArray rules = site.publishFolders;
  object->SetPublishFolders(rules);
  // An object without this interface gets no icon font folders; the other settings still reach it.
  if (CExtensionInterface11* object11 = object.GetInterface11()) {
    object11->SetFontLibraryFolder(site.fontLibraryFolder, site.fontAwesomeFolder);
  }
  object->Move(&description.rect);
}
