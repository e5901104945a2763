#include "varneth/CZelvoraExtension.h"

#include <cstdint>

#include "framework/BreakpointRecord.h"
#include "framework/DefaultMenuItems.h"
#include "framework/RecordExchange.h"

namespace varneth {

namespace {

constexpr int kInterfaceVersion = 10;
constexpr std::int32_t kRecordVersion = 101;
// Older records end before the breakpoint map.
constexpr std::int32_t kFirstVersionWithBreakpoints = 101;

}  // namespace

// Captions that slide out beside the icons take the breakpoint's size.
CZelvoraExtension::CZelvoraExtension(PropertySheet propertySheet)
    : CMenuExtension(u"#$ID$ ul li a span"), propertySheet_(propertySheet) {
  SetDefaults();
}

CZelvoraExtension::~CZelvoraExtension() = default;

int CZelvoraExtension::GetVersion() { return kInterfaceVersion; }

// The sheet edits copies; the object changes only when the user confirms.
void CZelvoraExtension::Properties(HWND parent) {
  if (propertySheet_) propertySheet_(*this, parent);
}

BOOL CZelvoraExtension::UseDIV() { return FALSE; }

void CZelvoraExtension::SetDefaults() {
  id = 0;
  reservedText = u"Menu";
  fontName = u"Arial";
  fontSize = 10;
  reservedInt1 = 0;
  textColor = 0xFFFFFF;
  itemBackColor = 0x424242;
  reservedColor1 = 0x000000;
  reservedColor2 = 0xA9A9A9;
  itemWidth = u"100";
  reservedInt2 = 2;
  fontStyle = 0;
  paddingLeft = 10;
  paddingTop = 0;
  paddingRight = 10;
  paddingBottom = 0;
  animation = 1;
  duration = 200;
  easing = 0;
  itemIconSize = 32;
  buttonIconSize = 24;
  borderRadius = 0;
  borderWidth = 0;
  fixedPosition = FALSE;
  iconColor = 0xFFFFFF;
  borderColor = 0x424242;
  buttonBackColor = 0x424242;
  iconHoverColor = 0xFFFFFF;
  backHoverColor = 0x424242;
  closeOnLinkClick = FALSE;
  AppendDefaultMenuItems(menuItems);
  StoreBreakpointData();
}

// Loading replaces every stored setting; pairs of the breakpoint map are
// merged into the map the object already holds.
void CZelvoraExtension::Serialize(CArchive& archive) {
  const std::int32_t version = SerializeRecordHead(archive, kRecordVersion);
  Exchange(archive, fontName);
  Exchange(archive, fontSize);
  Exchange(archive, reservedInt1);
  Exchange(archive, textColor);
  Exchange(archive, reservedColor1);
  Exchange(archive, itemBackColor);
  Exchange(archive, reservedColor2);
  Exchange(archive, fontStyle);
  Exchange(archive, reservedInt2);
  Exchange(archive, paddingLeft);
  Exchange(archive, paddingTop);
  Exchange(archive, paddingRight);
  Exchange(archive, paddingBottom);
  Exchange(archive, reservedText);
  Exchange(archive, itemIconSize);
  Exchange(archive, itemWidth);
  Exchange(archive, animation);
  Exchange(archive, duration);
  Exchange(archive, easing);
  Exchange(archive, buttonIconSize);
  Exchange(archive, borderRadius);
  Exchange(archive, borderWidth);
  Exchange(archive, iconColor);
  Exchange(archive, borderColor);
  Exchange(archive, buttonBackColor);
  Exchange(archive, iconHoverColor);
  Exchange(archive, backHoverColor);
  Exchange(archive, closeOnLinkClick);
  Exchange(archive, fixedPosition);
  // Storing always writes the current version, so the map is always written.
  if (version >= kFirstVersionWithBreakpoints) SerializeBreakpointData(archive, breakpointData);
}

}  // namespace varneth
