#pragma once
// The Varneth menu object: a square trigger that slides out a row of icons.

#include "extension/CExtensionInterface.h"
#include "framework/CMenuExtension.h"

namespace varneth {

class CZelvoraExtension : public CMenuExtension<CExtensionInterface> {
 public:
  // What Properties shows: the property sheet over the object. The plug-in file hands in the
  // one of varneth/ui/; an object made without one, as the tests and tools make them, shows none.
  using PropertySheet = void (*)(CZelvoraExtension& object, HWND parent);

  explicit CZelvoraExtension(PropertySheet propertySheet = nullptr);
  ~CZelvoraExtension() override;

  // Object, defaults and record (CZelvoraExtension.cpp).
  int GetVersion() override;
  void Properties(HWND parent) override;
  void Serialize(CArchive& archive) override;
  BOOL UseDIV() override;
  void SetDefaults();

  // Markup, script and the files a page needs (VarnethHtml.cpp).
  CString GetHtml(LPCWSTR unused) override;
  void BuildMenu(const CMenuItem& item, CString& output, int level);
  CString GetDocumentReadyScript() override;
  void IncludeResource(CStringArray& resources) override;
  void IncludeFonts(CStringArray& fonts) override;

  // Style sheet (VarnethCss.cpp).
  CString GetCSS() override;
  CString GetEasing() const;

  // Editor preview (VarnethPreview.cpp).
  void Draw(HDC dc, const RECT* rect) override;
  void GetMinimumSize(int& width, int& height) override;

  CString fontName;
  int reservedInt1 = 0;
  COLORREF textColor = 0;
  COLORREF itemBackColor = 0;
  COLORREF reservedColor1 = 0;
  COLORREF reservedColor2 = 0;
  CString reservedText;
  CString itemWidth;
  int reservedInt2 = 0;
  int fontStyle = 0;
  int paddingLeft = 0;
  int paddingTop = 0;
  int paddingRight = 0;
  int paddingBottom = 0;
  int animation = 0;
  int duration = 0;
  int easing = 0;
  int itemIconSize = 0;
  int buttonIconSize = 0;
  int borderRadius = 0;
  int borderWidth = 0;
  BOOL fixedPosition = FALSE;
  COLORREF iconColor = 0;
  COLORREF borderColor = 0;
  COLORREF buttonBackColor = 0;
  COLORREF iconHoverColor = 0;
  COLORREF backHoverColor = 0;
  BOOL closeOnLinkClick = FALSE;

 private:
  PropertySheet propertySheet_;
};

}  // namespace varneth
