#pragma once
// zvhost serve runs in zvhost's serving library, which links the HTTP server (cpp-httplib,
// OpenSSL, zlib, Brotli) and which zvhost opens only to run it (see CommandLibrary.h): every
// other command starts without loading them.

#include <string>

#include "host/cli/CommandLibrary.h"

// What the library exports, by this name.
inline constexpr const char* kServingEntryPoint = "ZvhostRunServingCommand";

// Runs the serving command; throws CHostError when the library cannot be opened.
int RunServingCommand(const std::string& command, CCommandContext& context);
