#include "platform/DesktopShell.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/CFileDescriptor.h"

extern char** environ;

// The opener is started by a process that ends at once, through a watcher that the system
// adopts: the watcher waits for the opener and writes its wait status into a pipe, which the
// caller reads for as long as it is patient. The caller collects only the first process, so
// nothing of the opener stays behind as a zombie of the caller, however long it runs. Between
// fork and exec, the processes call only what is safe in the child of a threaded program.

namespace {

constexpr char kOpener[] = "xdg-open";
// Where execvp looks when there is no search path.
constexpr char kDefaultSearchPath[] = "/bin:/usr/bin";
// The watcher's report when the opener could not be started; any other is a wait status.
constexpr int kNotStartedReport = -1;

bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The program as execvp would find it on the search path (an empty entry being the current
// folder); empty when there is none.
std::string FindOnSearchPath(std::string_view program) {
  const char* variable = std::getenv("PATH");
  std::string_view folders = variable != nullptr ? variable : kDefaultSearchPath;
  for (;;) {
    const std::size_t end = folders.find(':');
    const std::string_view folder = folders.substr(0, end);
    std::string candidate = folder.empty() ? std::string(".") : std::string(folder);
    candidate.append("/").append(program);
    if (IsExecutableFile(candidate)) return candidate;
    if (end == std::string_view::npos) return {};
    folders.remove_prefix(end + 1);
  }
}

// A relative path starting with "-" would be read as an option.
std::string ArgumentOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  if (!error) return absolute.string();
  return file.is_relative() ? (std::filesystem::path(".") / file).string() : file.string();
}

void SetSignalAction(int signalNumber, void (*action)(int)) {
  struct sigaction disposition {};
  disposition.sa_handler = action;
  sigaction(signalNumber, &disposition, nullptr);
}

[[noreturn]] void Report(int report, int value) {
  // The caller may have stopped listening.
  SetSignalAction(SIGPIPE, SIG_IGN);
  ssize_t written = 0;
  do {
    written = write(report, &value, sizeof value);
  } while (written < 0 && errno == EINTR);
  _exit(0);
}

// In the opener's process; a failed exec is told through execFailure, which closes on success.
[[noreturn]] void RunOpener(const char* program, char* const* arguments, int execFailure) {
  execve(program, arguments, environ);
  const int error = errno;
  ssize_t written = 0;
  do {
    written = write(execFailure, &error, sizeof error);
  } while (written < 0 && errno == EINTR);
  _exit(127);
}

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return kNotStartedReport;
  }
  return status;
}

[[noreturn]] void WatchOpener(const char* program, char* const* arguments, int report) {
  // The watcher collects the opener, even in a host that leaves its children to the system.
  SetSignalAction(SIGCHLD, SIG_DFL);
  int execFailure[2];
  if (pipe2(execFailure, O_CLOEXEC) != 0) Report(report, kNotStartedReport);
  const pid_t opener = fork();
  if (opener == 0) {
    close(execFailure[0]);
    RunOpener(program, arguments, execFailure[1]);
  }
  close(execFailure[1]);
  if (opener < 0) Report(report, kNotStartedReport);
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(execFailure[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  const int status = WaitFor(opener);
  Report(report, got > 0 ? kNotStartedReport : status);
}

[[noreturn]] void StartWatcher(const char* program, char* const* arguments, int report) {
  const pid_t watcher = fork();
  if (watcher == 0) WatchOpener(program, arguments, report);
  _exit(watcher < 0 ? 1 : 0);
}

DesktopOpenResult ResultOfReport(int value) {
  if (value == kNotStartedReport) return DesktopOpenResult::kNotStarted;
  if (WIFEXITED(value) && WEXITSTATUS(value) == 0) return DesktopOpenResult::kOpened;
  return DesktopOpenResult::kFailed;
}

DesktopOpenResult AwaitReport(int report, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd entry{report, POLLIN, 0};
    const int ready = poll(&entry, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return DesktopOpenResult::kStarted;
    break;
  }
  int value = 0;
  ssize_t got = 0;
  do {
    got = read(report, &value, sizeof value);
  } while (got < 0 && errno == EINTR);
  // A watcher that ended without a word leaves the opener's fate unknown.
  if (got != sizeof value) return DesktopOpenResult::kStarted;
  return ResultOfReport(value);
}

// Starts the opener with the argument alone.
DesktopOpenResult OpenArgumentWithDesktop(std::string argument, std::chrono::milliseconds patience) {
  const std::string program = FindOnSearchPath(kOpener);
  if (program.empty()) return DesktopOpenResult::kNotStarted;
  std::string name = kOpener;
  char* const arguments[] = {name.data(), argument.data(), nullptr};

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return DesktopOpenResult::kNotStarted;
  const CFileDescriptor reading(ends[0]);
  CFileDescriptor writing(ends[1]);
  const pid_t starter = fork();
  if (starter == 0) {
    close(reading.Get());
    StartWatcher(program.c_str(), arguments, writing.Get());
  }
  writing.Close();
  if (starter < 0) return DesktopOpenResult::kNotStarted;
  const int started = WaitFor(starter);
  // A host that has the system collect its children leaves no status to read.
  if (started != kNotStartedReport && !(WIFEXITED(started) && WEXITSTATUS(started) == 0)) {
    return DesktopOpenResult::kNotStarted;
  }
  return AwaitReport(reading.Get(), patience);
}

}  // namespace

bool MayHaveOpened(DesktopOpenResult result) {
  return result == DesktopOpenResult::kOpened || result == DesktopOpenResult::kStarted;
}

DesktopOpenResult OpenWithDesktop(const std::filesystem::path& file, std::chrono::milliseconds patience) {
  return OpenArgumentWithDesktop(ArgumentOf(file), patience);
}

DesktopOpenResult OpenAddressWithDesktop(const std::string& address, std::chrono::milliseconds patience) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return DesktopOpenResult::kNotStarted;
  return OpenArgumentWithDesktop(address, patience);
}
