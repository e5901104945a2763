#include "host/serve/CInputWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/base/HostError.h"

namespace fs = std::filesystem;

namespace {

// A file written in place, replaced by a rename, moved away, removed, or given other
// permissions; the folder itself moved or removed.
constexpr std::uint32_t kChanges =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

CInputWatcher::CInputWatcher() : notifications_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (!notifications_.IsOpen()) {
    throw CHostError(std::string("cannot watch the site's files: ") + std::strerror(errno));
  }
}

void CInputWatcher::Watch(const std::vector<SiteInput>& inputs) {
  // A folder watched before keeps its watch (the system gives it the same number), so that
  // what happened in it meanwhile is still read.
  std::map<int, WatchedFolder> before;
  before.swap(folders_);
  inputCount_ = inputs.size();
  // The inputs of a site stand in few folders: each is asked for once.
  std::map<fs::path, int> descriptors;
  for (std::size_t index = 0; index < inputs.size(); ++index) {
    const SiteInput& input = inputs[index];
    const bool wholeFolder = input.kind == SiteInputKind::kFontFolder || input.kind == SiteInputKind::kAssetFolder;
    const fs::path folder = wholeFolder ? input.path : input.path.parent_path();
    const auto [known, added] = descriptors.try_emplace(folder, -1);
    if (added) known->second = inotify_add_watch(notifications_.Get(), folder.c_str(), kChanges | IN_ONLYDIR);
    const int descriptor = known->second;
    if (descriptor < 0) continue;
    WatchedFolder& watched = folders_[descriptor];
    watched.path = folder;
    if (wholeFolder) {
      watched.wholeFolder.push_back(index);
    } else {
      watched.files[input.path.filename().string()].push_back(index);
    }
  }
  for (const auto& [descriptor, folder] : before) {
    if (!folders_.contains(descriptor)) inotify_rm_watch(notifications_.Get(), descriptor);
  }
}

void CInputWatcher::Touch(const WatchedFolder& folder, const std::string& name, std::set<std::size_t>& changes) const {
  changes.insert(folder.wholeFolder.begin(), folder.wholeFolder.end());
  if (name.empty()) {
    // The folder itself: every input in it.
    for (const auto& [file, inputs] : folder.files) changes.insert(inputs.begin(), inputs.end());
    return;
  }
  if (const auto found = folder.files.find(name); found != folder.files.end()) {
    changes.insert(found->second.begin(), found->second.end());
  }
}

std::set<std::size_t> CInputWatcher::ReadChanges() {
  std::set<std::size_t> changes;
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t got = read(notifications_.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if ((event->mask & IN_Q_OVERFLOW) != 0) {
        for (std::size_t index = 0; index < inputCount_; ++index) changes.insert(index);
        continue;
      }
      const auto folder = folders_.find(event->wd);
      if (folder == folders_.end()) continue;
      Touch(folder->second, event->len > 0 ? std::string(event->name) : std::string(), changes);
    }
  }
  return changes;
}
