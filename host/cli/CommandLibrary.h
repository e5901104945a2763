#pragma once
// Commands that run in a library of zvhost's own, which zvhost opens only to run one of them,
// so that every other command starts without what that library links: Qt for the commands
// that draw (host/draw/), the HTTP server for serve (host/serving/). Both sides are built
// together, so a library takes the command's context as zvhost made it.

#include <filesystem>
#include <string>

class CCommandContext;

// What a command library exports: runs its command of that name and answers its exit code,
// or throws as a command does.
using CommandEntryPoint = int (*)(const char* command, CCommandContext& context);

// Runs the command through the library's entry point of that name; throws CHostError when the
// library cannot be opened. A library is opened once and kept for the process's life.
int RunLibraryCommand(const std::filesystem::path& library, const char* entryPoint, const std::string& command,
                      CCommandContext& context);
