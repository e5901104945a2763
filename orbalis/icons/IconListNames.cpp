/*
 * Lists a family's icon names, straight from the built-in table for Font Awesome and Material
 * Icons, else from the entries of its icon map.
 */
#include "orbalis/icons/IconListNames.h"

#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/MaterialIconTable.h"

namespace {

template <typename Table>
std::vector<CString> NamesOf(const Table& table) {
  std::vector<CString> names;
  names.reserve(table.size());
  for (const auto& row : table) names.emplace_back(row.name);
  return names;
}

}  // namespace

std::vector<CString> GetIconListNames(const CString& family, const CString& libraryFolder) {
  if (family == u"Font Awesome" || family == u"FontAwesome") return NamesOf(FontAwesomeIconTable);
  if (family == u"Material Icons") return NamesOf(MaterialIconTable);
  orbalis::CZelvoraExtension object;
  object.fontLibraryFolder = libraryFolder;
  // Must start empty, as GetIconFontMap adds the fallback characters only to an empty list.
  CStringArray entries;
  object.GetIconFontMap(family, entries);
  std::vector<CString> names;
  names.reserve(static_cast<std::size_t>(entries.GetSize()));
  for (const CString& entry : entries) {
    // The first "|" ends the name, so "home|e001" gives "home".
    const int bar = entry.Find(u'|');
    names.push_back(bar >= 0 ? entry.Left(bar) : entry);
  }
  return names;
}
