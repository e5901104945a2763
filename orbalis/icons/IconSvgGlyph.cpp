#include "framework/icons/FontAwesomeIconTable.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/CIconMapCache.h"
#include "orbalis/icons/IconFamilies.h"
#include "orbalis/icons/IconMapEntry.h"
#include "orbalis/icons/IconSvgPath.h"
#include "orbalis/icons/MaterialIconTable.h"
#include "platform/freetype/CFreeTypeOutlineSource.h"

#include <climits>
#include <optional>

namespace orbalis {

namespace {

// Drawn for an identifier that the map of a library family does not hold.
constexpr char32_t kUnknownIconCode = 0xF100;
// Ten path units per published pixel.
constexpr long long kUnitsPerPixel = 10;

// The code field of the identifier's entry in the map of a library family (exact name).
std::optional<CString> ReadMapCodeField(const CZelvoraExtension& extension, const CString& identifier) {
  const std::shared_ptr<const CIconMap> map =
      CIconMapCache::OfModule().MapOf(extension.iconFontFamily, extension.fontLibraryFolder);
  return map->FirstCodeField(identifier.View());
}

}  // namespace

char32_t CZelvoraExtension::GetSvgIconCode(const CString& identifier, const MapCodeField& mapCodeField) const {
  // The full code point, also above U+FFFF, so that such glyphs of map files are drawn.
  if (IsFontAwesomeFamily(iconFontFamily)) return FindFontAwesomeCode(identifier).value_or(0);
  if (IsMaterialIconsFamily(iconFontFamily)) return LookupMaterialIconCode(identifier);
  const std::optional<CString> field = mapCodeField(identifier);
  return field ? GlyphCodeOfField(*field) : kUnknownIconCode;
}

CString CZelvoraExtension::GetSvgIconFontFile() const {
  return IsFontAwesomeFamily(iconFontFamily) ? GetFontAwesomeFileName() : GetIconFontFileName(iconFontFamily);
}

std::optional<int> CZelvoraExtension::GetSvgIconEmSize() const {
  const long long emSize = static_cast<long long>(iconSize) * kUnitsPerPixel;
  // No icon of no size, nor of one too large to count in.
  if (emSize <= 0 || emSize > INT_MAX) return std::nullopt;
  return static_cast<int>(emSize);
}

CString CZelvoraExtension::GetIconSVGPath(const CString& identifier, int& width, int& height) const {
  const MapCodeField readMap = [this](const CString& icon) { return ReadMapCodeField(*this, icon); };
  return GetIconSVGPath(identifier, CFreeTypeOutlineSource(), readMap, width, height);
}

CString CZelvoraExtension::GetIconSVGPath(const CString& identifier, const CGlyphOutlineSource& outlines,
                                          const MapCodeField& mapCodeField, int& width, int& height) const {
  const std::optional<int> emSize = GetSvgIconEmSize();
  if (!emSize) return {};
  return MakeIconSVGPath(outlines, GetSvgIconFontFile(), GetSvgIconCode(identifier, mapCodeField), *emSize, width,
                         height);
}

}  // namespace orbalis
