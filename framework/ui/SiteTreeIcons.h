#pragma once
// The pictures of the Select Page dialog's tree, drawn at the side the tree asks for: the
// root "Web Site" as a globe, a page as a sheet with lines of text, a folder as a folder.

#include <QIcon>

QIcon WebSiteIcon(int size);
QIcon SitePageIcon(int size);
QIcon SiteFolderIcon(int size);
// The globe at the sizes of a window's small and large icons.
QIcon WebSiteWindowIcon();
