#pragma once
// zvhost's command line read against the command table: which command, its options and
// operands, and whether the help or the version was asked for.

#include <span>
#include <string>
#include <vector>

#include "host/cli/CParsedArguments.h"
#include "host/cli/HostCommand.h"

struct ParsedCommandLine {
  const HostCommand* command = nullptr;  // null when none was named
  CParsedArguments arguments;            // the global options too, wherever they stood
  bool help = false;                     // -h or --help, for the command when there is one
  bool version = false;                  // --version, which stands alone
};

// Options (GNU style: "--name VALUE", "--name=VALUE", short flags joined, "--" ending them)
// and operands in any order; the global options before the command's name too. Throws
// CUsageError, naming the command it concerns, on an unknown command or option (with the
// nearest name), a missing value, a single option given twice or a wrong number of operands.
// The help asked for wins over an unknown name and the number of operands.
ParsedCommandLine ParseCommandLine(std::span<const std::string> arguments);
