#pragma once
// The exit codes of zvhost, which scripts and tests rely on.

enum ExitCode : int {
  kExitSuccess = 0,
  kExitFailure = 1,
  kExitUsage = 2,
  kExitMalformedRecord = 3,
};
