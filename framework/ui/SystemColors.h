#pragma once
// The system colours controls are drawn in, as the widget's palette gives them.

#include <QPalette>
#include <QWidget>

#include "platform/Types.h"
#include "platform/qt/QtConversions.h"

enum class SystemColor {
  Window,      // the background of windows and lists
  WindowText,  // text on that background
  ButtonFace,
  ButtonText,
  Shadow,       // the dark edge of raised and sunken frames
  Highlight3D,  // the light edge of raised and sunken frames
  Highlight     // the ground of selected items
};

inline QPalette::ColorRole PaletteRoleOf(SystemColor color) {
  switch (color) {
    case SystemColor::Window: return QPalette::Base;
    case SystemColor::WindowText: return QPalette::Text;
    case SystemColor::ButtonFace: return QPalette::Button;
    case SystemColor::ButtonText: return QPalette::ButtonText;
    case SystemColor::Shadow: return QPalette::Dark;
    case SystemColor::Highlight3D: return QPalette::Light;
    case SystemColor::Highlight: return QPalette::Highlight;
  }
  return QPalette::Base;
}

inline COLORREF GetSysColor(const QWidget& widget, SystemColor color) {
  return FromQColor(widget.palette().color(PaletteRoleOf(color)));
}
