#pragma once
// The commands that draw (gui, edit, preview) run in zvhost's drawing library, which links Qt
// and which zvhost opens only to run one of them: every other command, publishing above all,
// starts without loading Qt. Both sides are built together, so the library takes the command's
// context as zvhost made it.

#include <string>

class CCommandContext;

// What the library exports, by the name kDrawingEntryPoint: runs the drawing command of that
// name and answers its exit code, or throws as a command does.
using DrawingEntryPoint = int (*)(const char* command, CCommandContext& context);
inline constexpr const char* kDrawingEntryPoint = "ZvhostRunDrawingCommand";

// Runs the drawing command; throws CHostError when the library cannot be opened.
int RunDrawingCommand(const std::string& command, CCommandContext& context);
