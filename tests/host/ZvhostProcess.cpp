#include "ZvhostProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <stdexcept>
#include <thread>

#include "ScratchFolder.h"

namespace {

// Far beyond any run of the tests, under the sanitizers too.
constexpr std::chrono::seconds kLongestRun{120};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using CapturedFile = std::unique_ptr<std::FILE, FileCloser>;

CapturedFile NewCaptureFile() {
  CapturedFile file(std::tmpfile());
  if (!file) throw std::runtime_error("cannot create a capture file");
  return file;
}

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  return text;
}

// A login without a display: no display server, no Qt platform chosen, a private runtime
// folder of its own; the sanitizers' settings pass through.
std::vector<std::string> HeadlessEnvironment() {
  static const ScratchFolder runtimeFolder;
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=/tmp", "LANG=C.UTF-8",
                                          "XDG_RUNTIME_DIR=" + runtimeFolder.Path().string()};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  return environment;
}

std::vector<char*> PointersOf(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments) { return RunZvhostProcess(arguments, {}); }

ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& settings) {
  return RunZvhostProcessWithOutput(arguments, settings, nullptr);
}

ZvhostResult RunZvhostProcessWithOutput(const std::vector<std::string>& arguments,
                                        const std::vector<std::string>& settings, const char* standardOutput) {
  CapturedFile out = NewCaptureFile();
  CapturedFile err = NewCaptureFile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (standardOutput) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, standardOutput, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);

  std::vector<std::string> argv = {ZVHOST_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = HeadlessEnvironment();
  environment.insert(environment.end(), settings.begin(), settings.end());
  std::vector<char*> argvPointers = PointersOf(argv);
  std::vector<char*> environmentPointers = PointersOf(environment);

  pid_t child = 0;
  const int spawnError =
      posix_spawn(&child, ZVHOST_PATH, &actions, nullptr, argvPointers.data(), environmentPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawnError != 0) throw std::runtime_error("cannot start " ZVHOST_PATH);

  // A run that blocks (on a pipe, say) is ended, so that the test fails instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
  int status = 0;
  bool killed = false;
  while (true) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR) throw std::runtime_error("cannot wait for " ZVHOST_PATH);
    if (!killed && std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      killed = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ZvhostResult result{ExitCodeOf(status), ReadAll(out.get()), ReadAll(err.get())};
  if (killed) result.err += "(killed after " + std::to_string(kLongestRun.count()) + " s)\n";
  return result;
}

std::string MaskPublishTime(const std::string& text) {
  static const std::regex time(R"( in [0-9]+\.[0-9]{2} s)");
  return std::regex_replace(text, time, " in T s");
}
