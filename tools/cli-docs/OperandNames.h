#pragma once
// The operands of a command as its synopsis names them, for the shell completion.

#include <string>
#include <vector>

#include "host/cli/HostCommand.h"

// "PLUGIN [OPTIONS] WHAT [N|DIR]" gives PLUGIN, WHAT, N|DIR: options and their values, and
// OPTIONS, are left out.
std::vector<std::string> OperandNames(const HostCommand& command);
