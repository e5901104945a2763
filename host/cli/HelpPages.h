#pragma once
// The help of zvhost, made from the command table: the overview of every command, and the
// whole help of one.

#include <string>

#include "host/cli/HostCommand.h"

// zvhost --help: the commands with their summaries, the global options, the exit codes.
std::string OverviewHelp();
// zvhost help COMMAND: its usage, what it does, its lists and its options.
std::string CommandHelp(const HostCommand& command);
// "zvhost 1.0"
std::string VersionText();

// The parts that the manual page shares: what zvhost does, what PLUGIN names, and a summary
// as a sentence ("Publish the pages of a site into a folder.").
std::string ZvhostDescription();
std::string PluginOperandText();
std::string Sentence(std::string summary);
