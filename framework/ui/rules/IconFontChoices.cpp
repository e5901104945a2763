#include "framework/ui/rules/IconFontChoices.h"

#include "platform/FileSystem.h"

namespace {

// The entry's name without the part from its last ".".
CString TitleOf(const CString& name) {
  const int dot = name.ReverseFind(u'.');
  return dot >= 0 ? name.Left(dot) : name;
}

}  // namespace

std::vector<CString> IconFontChoices(const CString& libraryFolder) {
  std::vector<CString> choices{kBuiltInIconFont};
  if (libraryFolder.IsEmpty()) return choices;
  for (const FolderEntry& entry : ListFolderEntries(libraryFolder, u"")) {
    if (!entry.isFolder) continue;
    CString title = TitleOf(entry.path.Mid(libraryFolder.GetLength()));
    if (!title.IsEmpty() && title.GetAt(0) == u'_') continue;
    choices.push_back(std::move(title));
  }
  return choices;
}

int IconFontSelection(const std::vector<CString>& choices, const CString& remembered) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].CompareNoCase(remembered) == 0) return static_cast<int>(i);
  }
  return 0;
}
