#pragma once
// A plug-in's toolbar bitmap as the window's toolbar shows it.

#include <QIcon>

class CPluginLibrary;

// The picture GetToolbarBitmap hands over, which this frees; an empty icon when there is none.
QIcon ToolbarIconOf(const CPluginLibrary& library);
