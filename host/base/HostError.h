#pragma once
// The two kinds of failure zvhost reports itself; a malformed record arrives as the
// CArchiveException that the plug-in or the archive threw.

#include <stdexcept>
#include <string>
#include <utility>

// Something could not be done: a missing plug-in file, an unreadable file, a failed write.
class CHostError : public std::runtime_error {
 public:
  explicit CHostError(const std::string& message) : std::runtime_error(message) {}
};

// The command line cannot be understood; the message is printed with a pointer to the help
// of the command it concerns, which the error names when it knows it.
class CUsageError : public std::runtime_error {
 public:
  explicit CUsageError(const std::string& message, std::string command = {})
      : std::runtime_error(message), command_(std::move(command)) {}

  // The command whose help tells more; empty for zvhost as a whole or when not known.
  const std::string& Command() const { return command_; }

 private:
  std::string command_;
};

// The one line that reports a failure on standard error.
inline std::string ErrorLine(std::string message) {
  for (char& ch : message) {
    if (ch == '\n' || ch == '\r') ch = ' ';
  }
  return "zvhost: " + message + "\n";
}

// The one line of something that was not done while the command went on.
inline std::string WarningLine(const std::string& message) { return ErrorLine("warning: " + message); }
