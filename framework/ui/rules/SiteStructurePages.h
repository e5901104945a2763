#pragma once
// What the menu item dialog reads from the parsed site structure: the page the menu sits on,
// a page by the name its address gives, and the bookmarks of a page.

#include <vector>

#include "framework/CXmlDocument.h"
#include "platform/CString.h"

// The first element below the root, depth first and of any tag, whose "current_page" is
// "true" in any letter case; null without a document or such an element.
const CXmlElement* FindCurrentPage(const CXmlDocument* siteStructure);

// The first page, depth first, whose "name" equals the name ignoring case; null when there is
// none. Only "page" elements count: a folder or bookmark of the same name is not a page.
const CXmlElement* FindPageByName(const CXmlDocument* siteStructure, const CString& name);

// The "name" of every "bookmark" child of the page, in document order.
std::vector<CString> BookmarkNamesOf(const CXmlElement& page);
