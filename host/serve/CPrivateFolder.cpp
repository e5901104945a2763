/*
 * Makes a temporary folder named after the running process and deletes it in the destructor.
 * Before that, the constructor sweeps the same parent for folders with the same prefix whose
 * process is gone. The sweep is best effort: what it cannot read or remove stays, and the new
 * folder is made all the same.
 */
#include "host/serve/CPrivateFolder.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "host/base/HostError.h"

namespace fs = std::filesystem;

namespace {

// The process number in a name "PREFIXPID-XXXXXX"; none for another name.
std::optional<pid_t> ProcessOf(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view rest = std::string_view(name).substr(prefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  // With the prefix "live-", "live-4321-abcdef" gives 4321, while "live-4321" has no dash after
  // the number and gives none. Zero and negative numbers are refused because kill takes them for
  // process groups.
  if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '-' || pid <= 0) {
    return std::nullopt;
  }
  return pid;
}

// Signal 0 only checks. A process of another user answers EPERM, so ESRCH alone means that it is
// gone.
bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// The folders of this user that processes no longer running made: killed, they could not
// remove them.
void RemoveLeftBehind(const fs::path& parent, const std::string& prefix) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
    const std::optional<pid_t> owner = ProcessOf(entry.path().filename().string(), prefix);
    struct stat status {};
    // lstat does not follow a symbolic link, so a link with a fitting name fails the directory
    // test below and its target is left alone.
    if (!owner || IsRunning(*owner) || lstat(entry.path().c_str(), &status) != 0) continue;
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()) continue;
    std::error_code ignored;
    fs::remove_all(entry.path(), ignored);
  }
}

}  // namespace

CPrivateFolder::CPrivateFolder(const std::string& prefix) {
  std::error_code error;
  const fs::path parent = fs::temp_directory_path(error);
  if (error) throw CHostError("cannot find the temporary folder: " + error.message());
  RemoveLeftBehind(parent, prefix);
  // mkdtemp writes over the X's in place, so this string then holds the folder's real name.
  std::string name = (parent / (prefix + std::to_string(getpid()) + "-XXXXXX")).string();
  // mkdtemp makes it with mode 0700.
  if (mkdtemp(name.data()) == nullptr) {
    throw CHostError("cannot make a folder in " + parent.string() + ": " + std::strerror(errno));
  }
  path_ = name;
}

CPrivateFolder::~CPrivateFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}
