#pragma once
// The Orbalis menu object: a round floating button that unfolds a list of links with icons.

#include <functional>
#include <optional>

#include "extension/CExtensionInterface.h"
#include "framework/CMenuExtension.h"
#include "platform/CMapStringToString.h"

class CGlyphOutlineSource;

namespace orbalis {

class CZelvoraExtension : public CMenuExtension<CExtensionInterface11> {
 public:
  // What Properties shows: the property sheet over the object. The plug-in file hands in the
  // one of orbalis/ui/; an object made without one, as the tests and tools make them, shows none.
  using PropertySheet = void (*)(CZelvoraExtension& object, HWND parent);

  explicit CZelvoraExtension(PropertySheet propertySheet = nullptr);
  ~CZelvoraExtension() override;

  // Object, defaults and record (CZelvoraExtension.cpp).
  int GetVersion() override;
  void Properties(HWND parent) override;
  void Serialize(CArchive& archive) override;
  BOOL UseDIV() override;
  void SetFontLibraryFolder(LPCWSTR libraryFolder, LPCWSTR fontAwesomeFolder) override;
  void SetDefaults();

  // Markup, script and the files a page needs (OrbalisHtml.cpp).
  CString GetHtml(LPCWSTR unused) override;
  CString GetDocumentReadyScript() override;
  void IncludeResource(CStringArray& resources) override;
  void IncludeFonts(CStringArray& fonts) override;
  CString GetFontLibrary() override;

  // Style sheet (OrbalisCss.cpp).
  CString GetCSS() override;
  CString GetEasing() const;
  CString GetIconCSS(const CStringArray& icons, int size, int spacing);

  // Icon font library, icon maps and SVG icons (orbalis/icons/).
  CString GetIconFontFileName(const CString& family) const;
  CString GetFamilyName(const CString& family) const;
  CString GetFontAwesomeFileName() const;
  void GetIconFontMap(const CString& family, CStringArray& entries) const;
  CString GetIconFontGlyph(const CString& family, const CString& identifier);
  // Path data of the icon's glyph outline; width and height are written only for an outline.
  CString GetIconSVGPath(const CString& identifier, int& width, int& height) const;
  // The code field of the first entry of the family's icon map named exactly as the icon; none
  // when the map holds no such entry.
  using MapCodeField = std::function<std::optional<CString>(const CString& identifier)>;
  // The same, with the outlines taken from the given source (one kept open for a whole sheet)
  // and the codes of a library family from mapCodeField (its map read once for a whole sheet).
  CString GetIconSVGPath(const CString& identifier, const CGlyphOutlineSource& outlines,
                         const MapCodeField& mapCodeField, int& width, int& height) const;
  // The pieces of an icon's SVG image: the code point drawn, the font file it is drawn from
  // and the em size, none when the icon size gives no image.
  char32_t GetSvgIconCode(const CString& identifier, const MapCodeField& mapCodeField) const;
  CString GetSvgIconFontFile() const;
  std::optional<int> GetSvgIconEmSize() const;
  // Path data of a glyph of the SVG fonts, in font units with y up; the metrics are written
  // only where the font file states them.
  CString GetFontAwesomeSVG(const CString& identifier, int& unitsPerEm, int& advance) const;
  CString GetMaterialIconSVG(const CString& identifier, int& unitsPerEm, int& advance) const;

  // Editor preview (OrbalisPreview.cpp).
  void Draw(HDC dc, const RECT* rect) override;
  void GetMinimumSize(int& width, int& height) override;

  CString fontName;
  int alignment = 0;
  COLORREF textColor = 0;
  COLORREF textHoverColor = 0;
  COLORREF backColor = 0;
  int reserved1 = 0;
  int fontStyle = 0;
  int padding = 0;
  int reserved2 = 0;
  int duration = 0;
  int easing = 0;
  int iconSize = 0;
  int reserved3 = 0;
  COLORREF iconColor = 0;
  COLORREF iconHoverColor = 0;
  COLORREF shadowColor = 0;
  int shadowOffsetX = 0;
  int shadowOffsetY = 0;
  int shadowBlur = 0;
  int shadowAlpha = 0;
  int reserved4 = 0;
  CString iconFontFamily;
  CString fontLibraryFolder;
  CString fontAwesomeFolder;
  BOOL publishIconsAsSvg = FALSE;
  CMapStringToString glyphCache;

 private:
  PropertySheet propertySheet_;
};

}  // namespace orbalis
