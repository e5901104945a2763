#include "extension/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

extern char** environ;

namespace {

constexpr char kOpener[] = "xdg-open";

// Openers started earlier that may not have ended yet; each is collected once it has,
// so that none stays behind as a zombie.
std::vector<pid_t>& PendingOpeners() {
  static std::vector<pid_t> pending;
  return pending;
}

void CollectEndedOpeners() {
  auto& pending = PendingOpeners();
  std::erase_if(pending, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

void OpenWithDesktop(const std::string& path) {
  CollectEndedOpeners();
  std::string program = kOpener;
  std::string argument = path;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ) != 0) return;
  try {
    PendingOpeners().push_back(child);
  } catch (...) {
    // Without room to remember it the child is simply left for the system to collect.
  }
}
