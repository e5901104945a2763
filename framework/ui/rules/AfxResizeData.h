#pragma once
// How a resizable dialog moves its controls: the flags of the declared table and of the
// entries made from it, and one entry per managed control.

#include "platform/Types.h"

// The right edge follows the dialog's width.
inline constexpr DWORD kResizeSizeX = 0x0001;
// The bottom edge follows the dialog's height.
inline constexpr DWORD kResizeSizeY = 0x0002;
// The control moves with the dialog's right edge.
inline constexpr DWORD kResizeMoveX = 0x0004;
// The control moves with the dialog's bottom edge.
inline constexpr DWORD kResizeMoveY = 0x0008;
// The control is repainted after it moved.
inline constexpr DWORD kResizeRepaint = 0x0010;
// In the table (with id -1) a group starts; in an entry, the first control of a group, whose
// bits 16 to 23 hold the number of controls in the group.
inline constexpr DWORD kResizeBeginGroup = 0x1000;
// In the table only (with id -1): the group ends.
inline constexpr DWORD kResizeEndGroup = 0x2000;
// The entry of the size grip.
inline constexpr DWORD kResizeGrip = 0x4000;
// An entry with any of these is positioned when the dialog is laid out.
inline constexpr DWORD kResizePositionFlags =
    kResizeSizeX | kResizeSizeY | kResizeMoveX | kResizeMoveY | kResizeRepaint;

// The child id of the size grip.
inline constexpr int kSizeGripId = 59393;

// One pair of the declared table; the table ends with {-1, 0}.
struct CResizeDeclaration {
  int id;
  DWORD flags;
};

struct AfxResizeData {
  int id;
  DWORD flags;
  // The control's rectangle in client coordinates when the layout was initialised.
  RECT initial;

  // The number of controls of the group this entry begins; 0 for an entry outside a group.
  int GroupCount() const { return (flags & kResizeBeginGroup) != 0 ? static_cast<int>((flags >> 16) & 0xFF) : 0; }
};
