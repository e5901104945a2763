#pragma once
// Every command of zvhost, in the order the help lists them, and the options that every
// command takes besides its own.

#include <string>
#include <string_view>
#include <vector>

#include "host/cli/HostCommand.h"

inline const std::string kPluginsOption = "--plugins";
inline const std::string kHelpOption = "--help";
// Taken by zvhost alone, without a command.
inline const std::string kVersionOption = "--version";

const std::vector<HostCommand>& CommandTable();
// The options of every command: --plugins and --help.
const std::vector<OptionDefinition>& GlobalOptions();
// The option that zvhost takes alone: --version.
const OptionDefinition& VersionOption();
// Null when no command has the name.
const HostCommand* FindCommand(std::string_view name);
// Throws CUsageError, with the nearest command's name when there is one.
const HostCommand& CommandNamed(std::string_view name);
