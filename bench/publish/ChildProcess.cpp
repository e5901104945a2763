/*
 * Starts a program with posix_spawnp, which looks it up through PATH, then waits for it and
 * combines its wall-clock time with the kernel's own account of its memory.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

extern char** environ;

ChildRun RunToEnd(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // The pointers borrow from arguments, which outlives the child's start. The list needs at least
  // the program name, since argv[0] is what gets started.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only descriptor 1 is redirected; error messages still reach this program's standard error.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so errno is not consulted here.
  if (started != 0) throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(started));
  int status = 0;
  rusage usage{};
  // A signal can interrupt the wait with EINTR while the child still runs, so the wait is
  // repeated. wait4 reports the usage of this one child, not a maximum over earlier ones.
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + arguments[0]);
  }
  const auto end = std::chrono::steady_clock::now();
  // A child ended by a signal counts as failed too, so a broken run never yields a time.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments[0] + " failed");
  return ChildRun{std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}
