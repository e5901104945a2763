#pragma once
// The entries of an icon map as the element tree of its JSON text gives them, walking the
// whole tree that the JSON reader builds: the reference that the map reader, which keeps only
// three levels of the walk, is held against.

#include <vector>

#include "framework/CXmlDocument.h"
#include "framework/JsonResult.h"
#include "platform/CString.h"

// For each child T of the root named "icons" in any letter case, for each child R of T, for
// each child S of R: the value of S, "|" and the name of R. None when the text is no JSON the
// reader reads.
inline std::vector<CString> IconMapOfTree(const CString& json) {
  std::vector<CString> entries;
  CXmlDocument document;
  if (document.ParseJSON(json) != kJsonSuccess) return entries;
  for (const auto& top : document.root.children) {
    if (top->name.CompareNoCase(u"icons") != 0) continue;
    for (const auto& member : top->children) {
      for (const auto& field : member->children) entries.push_back(field->GetValue() + u"|" + CString(member->name));
    }
  }
  return entries;
}
