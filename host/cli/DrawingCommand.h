#pragma once
// The commands that draw (gui, edit, preview) run in zvhost's drawing library, which links Qt
// and which zvhost opens only to run one of them (see CommandLibrary.h): every other command,
// publishing above all, starts without loading Qt.

#include <string>

#include "host/cli/CommandLibrary.h"

// What the library exports, by the name kDrawingEntryPoint.
using DrawingEntryPoint = CommandEntryPoint;
inline constexpr const char* kDrawingEntryPoint = "ZvhostRunDrawingCommand";

// Runs the drawing command; throws CHostError when the library cannot be opened.
int RunDrawingCommand(const std::string& command, CCommandContext& context);
