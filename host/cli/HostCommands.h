#pragma once
// The commands of zvhost, each made by a function in a file of its own (InfoCommand in
// InfoCommand.cpp, and so on). A new command is such a file, its declaration here and its
// line in CommandTable.cpp.

#include "host/cli/HostCommand.h"

HostCommand InfoCommand();
HostCommand InitCommand();
HostCommand NewCommand();
HostCommand DumpCommand();
HostCommand PreviewCommand();
HostCommand PublishCommand();
HostCommand ServeCommand();
HostCommand EditCommand();
HostCommand GuiCommand();
HostCommand HelpCommand();
