/*
 * Makes each link absolute from the folder it was read in, then relative to the folder it is saved
 * in.
 */
#include "host/site/RecordFileLinks.h"

#include "host/site/SiteFileLinks.h"

bool StoreFileLinksFor(const CHostObject& object, const std::filesystem::path& readFolder,
                       const std::filesystem::path& savedFolder) {
  bool changed = false;
  for (int i = 0; i < object->GetURLCount(); ++i) {
    const CString link = object->GetURL(i);
    const CString stored = StoredFileLink(AbsoluteFileLink(link, readFolder), savedFolder);
    // Links already in stored form are not set again.
    if (stored == link) continue;
    object->SetURL(i, stored);
    changed = true;
  }
  return changed;
}
