#pragma once
// A dialog or property page as it is designed: its size and every control's kind, text,
// position and size in dialog units, and the control's id, kept as the designed number.

#include <span>
#include <string_view>

#include "platform/Types.h"

// The ids the dialogs share.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDHELP = 9;
// The id of labels and group boxes that nothing looks up.
inline constexpr int IDC_STATIC = -1;

// Window styles a dialog may carry: a resizable frame, and children excluded from its painting.
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;

enum class CControlKind {
  kLabel,
  kGroupBox,
  kPushButton,
  kCheckBox,
  // A one-line edit box.
  kEdit,
  // A drop-down list; with kControlEditable a drop-down box the user can type into.
  kComboBox,
  kTreeView,
  // Up and down arrows attached to the edit box before them: they step its number, as the
  // arrow keys do in the edit box, and sit at its right edge.
  kSpinButton,
};

// Style bits of a control.
inline constexpr unsigned kControlDefault = 0x0001;   // the default push button
inline constexpr unsigned kControlDisabled = 0x0002;  // starts disabled
inline constexpr unsigned kControlHidden = 0x0004;    // starts hidden
inline constexpr unsigned kControlReadOnly = 0x0008;  // an edit box the user cannot change
inline constexpr unsigned kControlEditable = 0x0010;  // a combo box with an edit field
inline constexpr unsigned kControlSorted = 0x0020;    // a combo box that keeps its entries sorted

// One control, in the order of a resource script line: kind, text, id, then position and size
// in dialog units (a combo box's height is that of its open list), style bits, the entries a
// combo box starts with, and the name a screen reader gives a control that no label names.
struct CControlTemplate {
  constexpr CControlTemplate(CControlKind kind_, std::u16string_view text_, int id_, int x_, int y_, int width_,
                             int height_, unsigned style_ = 0, std::span<const std::u16string_view> items_ = {},
                             std::u16string_view accessibleName_ = {})
      : kind(kind_),
        text(text_),
        id(id_),
        x(x_),
        y(y_),
        width(width_),
        height(height_),
        style(style_),
        items(items_),
        accessibleName(accessibleName_) {}

  CControlKind kind;
  // Label, button or group caption; "&" marks the mnemonic, "&&" is a plain "&".
  std::u16string_view text;
  int id;
  int x;
  int y;
  int width;
  int height;
  unsigned style;
  std::span<const std::u16string_view> items;
  std::u16string_view accessibleName;
};

struct CDialogTemplate {
  constexpr CDialogTemplate(std::u16string_view caption_, int width_, int height_, DWORD style_,
                            std::span<const CControlTemplate> controls_)
      : caption(caption_), width(width_), height(height_), style(style_), controls(controls_) {}

  std::u16string_view caption;
  // In dialog units.
  int width;
  int height;
  // WS_THICKFRAME for a dialog the user can resize.
  DWORD style;
  std::span<const CControlTemplate> controls;
};
