#include "orbalis/CZelvoraExtension.h"

#include <cstdint>

#include "framework/BreakpointRecord.h"
#include "framework/DefaultMenuItems.h"
#include "framework/RecordExchange.h"
#include "orbalis/icons/CIconMapCache.h"

namespace orbalis {

namespace {

constexpr int kInterfaceVersion = 11;
// Every record is read the same whatever version it carries; this one is written.
constexpr std::int32_t kRecordVersion = 100;

}  // namespace

// Captions of the unfolded list take the breakpoint's size.
CZelvoraExtension::CZelvoraExtension(PropertySheet propertySheet)
    : CMenuExtension(u".$ID$ ul a"), propertySheet_(propertySheet) {
  SetDefaults();
}

CZelvoraExtension::~CZelvoraExtension() = default;

int CZelvoraExtension::GetVersion() { return kInterfaceVersion; }

// The sheet edits copies; the object changes only when the user confirms.
void CZelvoraExtension::Properties(HWND parent) {
  if (propertySheet_) propertySheet_(*this, parent);
}

BOOL CZelvoraExtension::UseDIV() { return TRUE; }

void CZelvoraExtension::SetFontLibraryFolder(LPCWSTR libraryFolder, LPCWSTR awesomeFolder) {
  fontLibraryFolder = libraryFolder;
  fontAwesomeFolder = awesomeFolder;
  CIconMapCache::OfModule().ReadLibrary(fontLibraryFolder);
}

void CZelvoraExtension::SetDefaults() {
  id = 0;
  fontName = u"Arial";
  alignment = 1;
  reserved2 = 1;
  fontSize = 10;
  textColor = 0x424242;
  textHoverColor = 0x000000;
  backColor = 0x424242;
  reserved1 = 2;
  fontStyle = 0;
  padding = 10;
  iconSize = 24;
  iconColor = 0xFFFFFF;
  iconHoverColor = 0xDEDEDE;
  duration = 200;
  easing = 0;
  shadowColor = 0x000000;
  shadowOffsetX = 0;
  shadowOffsetY = 6;
  shadowBlur = 30;
  shadowAlpha = 51;
  reserved4 = 0;
  reserved3 = 0;
  iconFontFamily = u"Font Awesome";
  fontLibraryFolder.Empty();
  publishIconsAsSvg = FALSE;
  AppendDefaultMenuItems(menuItems);
  StoreBreakpointData();
}

// Loading replaces every stored setting; pairs of the breakpoint map are
// merged into the map the object already holds.
void CZelvoraExtension::Serialize(CArchive& archive) {
  SerializeRecordHead(archive, kRecordVersion);
  Exchange(archive, fontName);
  Exchange(archive, fontSize);
  Exchange(archive, alignment);
  Exchange(archive, textColor);
  Exchange(archive, textHoverColor);
  Exchange(archive, backColor);
  Exchange(archive, fontStyle);
  Exchange(archive, reserved1);
  Exchange(archive, padding);
  Exchange(archive, iconSize);
  Exchange(archive, reserved2);
  Exchange(archive, duration);
  Exchange(archive, easing);
  Exchange(archive, iconColor);
  Exchange(archive, iconHoverColor);
  Exchange(archive, reserved4);
  Exchange(archive, reserved3);
  Exchange(archive, shadowColor);
  Exchange(archive, shadowOffsetX);
  Exchange(archive, shadowOffsetY);
  Exchange(archive, shadowBlur);
  Exchange(archive, shadowAlpha);
  SerializeBreakpointData(archive, breakpointData);
  Exchange(archive, iconFontFamily);
  Exchange(archive, publishIconsAsSvg);
}

}  // namespace orbalis
