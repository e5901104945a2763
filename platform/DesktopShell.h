#pragma once
// The desktop's shell: opens a file with the application the desktop has chosen for its kind.

#include <chrono>
#include <filesystem>
#include <string>

// What came of asking the desktop to open a file.
enum class DesktopOpenResult {
  // The desktop's opener handed the file to an application and ended.
  kOpened,
  // The opener still ran when the wait ended: some desktops' openers last as long as the
  // application they started, so whether it opens the file is not known yet.
  kStarted,
  // The opener ended without opening the file: no application for its kind, or no such file.
  kFailed,
  // No opener could be started: there is none on the search path, or no process could be made.
  kNotStarted,
};

// How long OpenWithDesktop waits for the opener's answer: its refusals come within a tenth of
// a second, and a Help button may keep the window waiting this long.
inline constexpr std::chrono::milliseconds kDesktopOpenerPatience{500};

// True unless the file is known not to have been opened.
bool MayHaveOpened(DesktopOpenResult result);

// Starts the desktop's opener on the file, without a shell and with the file as its only
// argument (made absolute, so that it is never read as an option), and waits at most patience
// for its answer. No process of it is left for the caller to collect, however long it runs.
DesktopOpenResult OpenWithDesktop(const std::filesystem::path& file,
                                  std::chrono::milliseconds patience = kDesktopOpenerPatience);
// The same for a web address, which the desktop's browser opens; only an http or https
// address is handed over (anything else is kNotStarted), so that it is never read as an option.
DesktopOpenResult OpenAddressWithDesktop(const std::string& address,
                                         std::chrono::milliseconds patience = kDesktopOpenerPatience);
