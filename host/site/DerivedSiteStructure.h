#pragma once
// The site structure of a site whose file names none, made from its pages: one "page" element
// per page in the order of the site file, named after its file without the extension, with
// its file as its url ("./about.html") and a "bookmark" for each id of its content. A menu
// item that links to a page through it therefore reopens as a link to that page, since the
// item dialog finds a page by the file name of the link.

#include <cstddef>

#include "host/site/CPageBookmarks.h"
#include "host/site/SiteDescription.h"
#include "platform/CString.h"

// The address a menu item stores for the page: "./about.html", with the characters that would
// change what an address names percent-encoded ("./my%20page.html").
CString DerivedPageAddress(const PageDescription& page);
// The page's name: its address's file name without the extension ("about").
CString DerivedPageName(const PageDescription& page);

// The site structure handed to the objects of the page for their property sheets: the site
// file's own as written, or the derived one with that page marked as the current page. A
// content file that cannot be read gives its page no bookmarks.
CString SiteStructureForPage(const SiteDescription& site, std::size_t page);
// The same with the bookmarks kept from earlier calls, which reads only the content files that
// have changed since.
CString SiteStructureForPage(const SiteDescription& site, std::size_t page, CPageBookmarks& bookmarks);
