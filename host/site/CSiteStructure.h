#pragma once
// The pages of a site-structure document, as the plug-ins read it: "folder" and "page"
// elements at any depth below the root element; every other element is skipped with all it
// holds. Each page has a name and the address that menu items store when they link to it,
// both read with their XML character references ("Q&amp;A" is the page "Q&A").

#include <filesystem>
#include <unordered_map>

#include "platform/CString.h"

class CSiteStructure {
 public:
  // Throws CHostError naming the file when the document nests deeper than the XML reader reads.
  CSiteStructure(const CString& xml, const std::filesystem::path& file);

  // The address of the first page of that name in depth-first order, compared ignoring case;
  // null when there is none.
  const CString* FindPageAddress(const CString& name) const;

 private:
  // Keyed by the lower-case name.
  std::unordered_map<CString, CString> addressByName_;
};
