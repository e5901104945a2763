/*
 * Fills the list with the built-in font first, so it is never empty and index 0 is always a valid
 * fallback selection. The selection is looked up last, once all choices are in place.
 */
#include "framework/ui/rules/IconFontChoices.h"

#include "platform/FileSystem.h"

namespace {

// The entry's name without the part from its last ".".
CString TitleOf(const CString& name) {
  // Only the last dot counts: "a.b.c" gives "a.b".
  const int dot = name.ReverseFind(u'.');
  return dot >= 0 ? name.Left(dot) : name;
}

int IndexOfNoCase(const std::vector<CString>& choices, const CString& name) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].CompareNoCase(name) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

CIconFontList ListIconFonts(const CString& libraryFolder, const CString& remembered) {
  CIconFontList list;
  list.choices.emplace_back(kBuiltInIconFont);
  if (libraryFolder.IsEmpty()) {
    list.enabled = false;
    // The check keeps the built-in font from appearing twice when it is the remembered one.
    if (!remembered.IsEmpty() && IndexOfNoCase(list.choices, remembered) < 0) list.choices.push_back(remembered);
  } else {
    for (const FolderEntry& entry : ListFolderEntries(libraryFolder, u"")) {
      if (!entry.isFolder) continue;
      // Cuts the folder off by length, which relies on each entry's path starting with the folder
      // as given.
      CString title = TitleOf(entry.path.Mid(libraryFolder.GetLength()));
      if (!title.IsEmpty() && title.GetAt(0) == u'_') continue;
      list.choices.push_back(std::move(title));
    }
  }
  // A remembered font that is not found gives -1, which becomes 0.
  list.selection = std::max(IndexOfNoCase(list.choices, remembered), 0);
  return list;
}
