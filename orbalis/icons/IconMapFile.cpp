#include "orbalis/icons/IconMapFile.h"

#include "framework/CXmlDocument.h"
#include "framework/JsonResult.h"
#include "orbalis/icons/IconFontFolders.h"
#include "platform/FileSystem.h"

namespace {

void AppendIconEntries(const CXmlElement& icons, CStringArray& entries) {
  for (const auto& icon : icons.children) {
    for (const auto& field : icon->children) entries.Add(field->GetValue() + u"|" + icon->name);
  }
}

}  // namespace

CString FindIconMapFile(const CString& familyFolder) {
  // A folder named "*.json" still counts as a match, so that it keeps the ".ijmap" file unread.
  std::vector<FolderEntry> matches = ListFolderEntries(familyFolder, u".json");
  if (matches.empty()) matches = ListFolderEntries(familyFolder, u".ijmap");
  return FirstFileAmong(matches);
}

void AppendMapFileEntries(const CString& mapFile, CStringArray& entries) {
  if (mapFile.IsEmpty()) return;
  CXmlDocument document;
  if (document.LoadJSON(mapFile) != kJsonSuccess) return;
  for (const auto& member : document.root.children) {
    if (member->IsNamed(u"icons")) AppendIconEntries(*member, entries);
  }
}
