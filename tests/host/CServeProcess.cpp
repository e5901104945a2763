/*
 * Runs zvhost as a child process with its standard output and error on two pipes, and gathers what
 * arrives in two growing texts. Every wait goes through ReadWaiting, which empties both pipes
 * whichever text is awaited, so the child does not stall on a full one meanwhile. The texts are
 * never cleared, so a wait can be met by words that came earlier.
 */
#include "CServeProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <thread>

#include "ZvhostProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ends at end of file or on an error. The descriptor must be non-blocking, or the read after the
// last waiting byte would hang.
void ReadInto(int descriptor, std::string& text) {
  char buffer[4096];
  for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
}

}  // namespace

CServeProcess::CServeProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& settings) {
  int out[2];
  int err[2];
  // Close-on-exec keeps the original pipe ends out of the child; the copies dup2 makes for it do
  // not inherit the flag.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("cannot make pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  child_ = SpawnZvhost(arguments, settings, actions);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end open, reading could never reach end of file.
  close(out[1]);
  close(err[1]);
  out_ = out[0];
  err_ = err[0];
  fcntl(out_, F_SETFL, O_NONBLOCK);
  fcntl(err_, F_SETFL, O_NONBLOCK);
  if (child_ < 0) throw std::runtime_error("cannot start " ZVHOST_PATH);
}

CServeProcess::~CServeProcess() {
  // Stop sets child_ to -1 once it has collected the child, so a process number that may be in use
  // again is not signalled here.
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  close(out_);
  close(err_);
}

void CServeProcess::ReadWaiting() {
  pollfd entries[] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  poll(entries, 2, 10);
  ReadInto(out_, outText_);
  ReadInto(err_, errText_);
}

std::string CServeProcess::OutputOnceItSays(std::string_view text, std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  while (outText_.find(text) == std::string::npos && Clock::now() < deadline) ReadWaiting();
  return outText_;
}

std::string CServeProcess::ErrorsOnceTheySay(std::string_view text, std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  while (errText_.find(text) == std::string::npos && Clock::now() < deadline) ReadWaiting();
  return errText_;
}

int CServeProcess::Port() {
  static const std::regex address(R"(at http://127\.0\.0\.1:([0-9]+)/)");
  std::smatch match;
  const std::string output = OutputOnceItSays("(Ctrl+C stops)");
  return std::regex_search(output, match, address) ? std::atoi(match[1].str().c_str()) : 0;
}

int CServeProcess::Stop(int signal, std::chrono::milliseconds patience) {
  kill(child_, signal);
  const auto deadline = Clock::now() + patience;
  int status = 0;
  while (Clock::now() < deadline) {
    // Keeps reading while it waits, since a child blocked on a full pipe could not end.
    ReadWaiting();
    if (waitpid(child_, &status, WNOHANG) == child_) {
      child_ = -1;
      // Picks up what the child wrote between the last read and its end.
      ReadWaiting();
      return ExitCodeOf(status);
    }
  }
  return -1;
}
