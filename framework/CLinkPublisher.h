#pragma once
// Publishing the local files that menu items link to ("file://" followed by a path): which
// sub-folder of the page's folder a file goes to, the address the page uses for it, and the
// copying itself. Works on the host's publish-folder rules, "extension|folder" each, which it
// lower-cases in place as it searches them.

#include "framework/CMenuItem.h"
#include "framework/CMenuItemArray.h"
#include "framework/LinkPaths.h"
#include "platform/CStringArray.h"
#include "platform/Types.h"

class CLinkPublisher {
 public:
  explicit CLinkPublisher(CStringArray& publishFolders) : rules_(publishFolders) {}

  // The folder of the last rule for the path's extension, in lower case; "" when none matches.
  CString GetPublishSubFolder(const CString& path);
  // Creates folder + sub-folder of path; answers that sub-folder with a separator, or "".
  CString PrepareImagesFolder(const CString& folder, const CString& path);
  // Where the file at path is copied to, inside the page's folder: its sub-folder and name.
  CString PublishedPathOf(const CString& path);
  // The address the page uses: "file://" and the folders of the path become "./" and the
  // publish sub-folder, with the name and sub-folder percent-encoded where they are not plain
  // address characters. Other addresses, and paths without folders, are kept.
  CString GetRealURL(const CString& address);
  // Copies the file the item links to, and those of its descendants, into folder; copies
  // replace existing files (one that holds the same bytes already is kept) and failures are
  // passed over.
  void CopyLinkedFiles(const CString& folder, const CMenuItem& item);
  // CopyLinkedFiles for the whole menu; always TRUE.
  BOOL CopyFiles(const CString& folder, const CMenuItemArray& menu);

 private:
  void CopyLinkedFile(const CString& folder, const CMenuItem& item);

  CStringArray& rules_;
};
