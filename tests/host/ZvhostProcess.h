#pragma once
// Runs the zvhost program as a separate process, without a display unless its environment
// names one, and collects what it wrote and how it ended.

#include <spawn.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

// The setting of a run's environment that opens zvhost's windows without a display.
inline const std::string kOffscreen = "QT_QPA_PLATFORM=offscreen";

struct ZvhostResult {
  int exitCode = -1;  // 128 + the signal number when the process was killed
  std::string out;
  std::string err;
};

// Starts zvhost with the arguments in the environment of a login without a display (no display
// server, no Qt platform chosen, a private runtime folder and cache folder of its own; the
// sanitizers' settings pass through), the settings (NAME=VALUE) taking the place of any of the
// same name. It reads /dev/null; its standard output and error are as the actions lay them
// out. Answers its process number, -1 when it cannot be started.
pid_t SpawnZvhost(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
                  posix_spawn_file_actions_t& actions, const posix_spawnattr_t* attributes = nullptr);
// 128 + the signal number for a process that a signal ended.
int ExitCodeOf(int waitStatus);

// The text with the time of publish's summary line ("in 0.21 s") shown as "in T s".
std::string MaskPublishTime(const std::string& text);

// A run still going after two minutes is killed and reported as killed by SIGKILL.
ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments);
// The same with further NAME=VALUE settings in its environment.
ZvhostResult RunZvhostProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
// The same with standard output going to the file standardOutput when one is given (out is
// then empty).
ZvhostResult RunZvhostProcessWithOutput(const std::vector<std::string>& arguments,
                                        const std::vector<std::string>& environment, const char* standardOutput);

// A zvhost process started and left running, for a test that signals it. With ownGroup it
// runs in a process group of its own, which its publishing workers join, so that the test can
// tell whether any of them is left. Waited for when it goes out of scope.
class CZvhostRun {
 public:
  CZvhostRun(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
             const char* standardOutput = nullptr, bool ownGroup = false);
  ~CZvhostRun();
  CZvhostRun(const CZvhostRun&) = delete;
  CZvhostRun& operator=(const CZvhostRun&) = delete;

  void Signal(int number) const;
  ZvhostResult Wait();
  // Once waited for: whether no process of its group is left.
  bool GroupIsGone() const;

 private:
  struct Captures;
  std::unique_ptr<Captures> captures_;
  pid_t pid_ = -1;
  pid_t groupOf_ = -1;
};
