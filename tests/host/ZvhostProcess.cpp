/*
 * Starts zvhost with posix_spawn and turns its end into a ZvhostResult. The constructor of
 * CZvhostRun points the child's output at temporary files and has SpawnZvhost launch it; Wait
 * polls until the child has ended and only then reads the files back. With files instead of pipes,
 * a child that writes much does not block while nobody reads. Wait may be called once for a run,
 * since it gives up the process number.
 */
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

// The child writes through a duplicate of this descriptor and so shares its file position, which
// stands at the end of the output afterwards; without the rewind nothing would be read.
std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  return text;
}

std::vector<std::string> HeadlessEnvironment() {
  // Static, so that the runs of one test program share both folders and no folder disappears while
  // a child still uses it.
  static const ScratchFolder runtimeFolder;
  static const ScratchFolder cacheFolder;
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=/tmp", "LANG=C.UTF-8",
                                          "XDG_RUNTIME_DIR=" + runtimeFolder.Path().string(),
                                          "XDG_CACHE_HOME=" + cacheFolder.Path().string()};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  return environment;
}

// The pointers lead into the strings themselves, so texts must stay alive and unchanged until
// posix_spawn returns. The closing null ends the list, as posix_spawn requires.
std::vector<char*> PointersOf(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> WithSettings(std::vector<std::string> environment, const std::vector<std::string>& settings) {
  for (const std::string& setting : settings) {
    // The name keeps its '=', so LANG=C replaces LANG=C.UTF-8 but would leave an entry LANGUAGE=en
    // alone. A setting must contain '=': an empty name would match every entry.
    const std::string name = setting.substr(0, setting.find('=') + 1);
    std::erase_if(environment, [&](const std::string& entry) { return entry.starts_with(name); });
    environment.push_back(setting);
  }
  return environment;
}

}  // namespace

pid_t SpawnZvhost(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
                  posix_spawn_file_actions_t& actions, const posix_spawnattr_t* attributes) {
  // Added to the caller's own actions, which the caller still has to destroy.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> argv = {ZVHOST_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = WithSettings(HeadlessEnvironment(), settings);
  std::vector<char*> argvPointers = PointersOf(argv);
  std::vector<char*> environmentPointers = PointersOf(environment);
  pid_t pid = -1;
  if (posix_spawn(&pid, ZVHOST_PATH, &actions, attributes, argvPointers.data(), environmentPointers.data()) != 0) {
    return -1;
  }
  return pid;
}

int ExitCodeOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  // A run ended by SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

struct CZvhostRun::Captures {
  CapturedFile out = NewCaptureFile();
  CapturedFile err = NewCaptureFile();
};

CZvhostRun::CZvhostRun(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
                       const char* standardOutput, bool ownGroup)
    : captures_(std::make_unique<Captures>()) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (standardOutput) {
    // Opened without O_CREAT, so the file must already exist.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, standardOutput, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, fileno(captures_->out.get()), STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, fileno(captures_->err.get()), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (ownGroup) {
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group whose number is its own process number;
    // GroupIsGone builds on that.
    posix_spawnattr_setpgroup(&attributes, 0);
  }
  pid_ = SpawnZvhost(arguments, settings, actions, &attributes);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // Thrown only after the actions and attributes are released, since no destructor runs for a
  // half-built object.
  if (pid_ < 0) throw std::runtime_error("cannot start " ZVHOST_PATH);
}

CZvhostRun::~CZvhostRun() {
  if (pid_ > 0) Wait();
}

// Call it before Wait: afterwards pid_ is -1, which kill takes as every process it may signal.
void CZvhostRun::Signal(int number) const { kill(pid_, number); }

// Signal 0 delivers nothing and only checks for existence, and a negative number addresses the
// whole group. Another error, such as EPERM, means that a process is still there.
bool CZvhostRun::GroupIsGone() const { return kill(-groupOf_, 0) != 0 && errno == ESRCH; }

ZvhostResult CZvhostRun::Wait() {
  // A run that blocks (on a pipe, say) is ended, so that the test fails instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
  int status = 0;
  bool killed = false;
  while (true) {
    const pid_t ended = waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) break;
    if (ended < 0 && errno != EINTR) throw std::runtime_error("cannot wait for " ZVHOST_PATH);
    // The kill is sent once and the loop goes on, because the ended child must still be collected
    // by waitpid.
    if (!killed && std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      killed = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Once collected, the number may be given to another process, so pid_ is cleared, which also
  // keeps the destructor from waiting again. The group's number is kept for GroupIsGone.
  groupOf_ = pid_;
  pid_ = -1;
  ZvhostResult result{ExitCodeOf(status), ReadAll(captures_->out.get()), ReadAll(captures_->err.get())};
  if (killed) result.err += "(killed after " + std::to_string(kLongestRun.count()) + " s)\n";
  return result;
}

ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments) { return RunZvhostProcess(arguments, {}); }

ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& settings) {
  return RunZvhostProcessWithOutput(arguments, settings, nullptr);
}

ZvhostResult RunZvhostProcessWithOutput(const std::vector<std::string>& arguments,
                                        const std::vector<std::string>& settings, const char* standardOutput) {
  return CZvhostRun(arguments, settings, standardOutput).Wait();
}

std::string MaskPublishTime(const std::string& text) {
  static const std::regex time(R"( in [0-9]+\.[0-9]{2} s)");
  return std::regex_replace(text, time, " in T s");
}
