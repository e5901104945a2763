#pragma once
// Every command of zvhost, in the order the help lists them.

#include <string_view>
#include <vector>

#include "host/cli/HostCommand.h"

const std::vector<HostCommand>& CommandTable();
// Null when no command has the name.
const HostCommand* FindCommand(std::string_view name);
