#pragma once
// Watches a site's input files and folders with the system's file notifications (inotify):
// the folder that holds each file, so that a file replaced by a rename (as zvhost and most
// editors write) is still seen, and each input folder for any of its files. Its descriptor
// becomes readable when something happened; ReadChanges then tells which inputs changed.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/site/SiteInputs.h"
#include "platform/CFileDescriptor.h"

class CInputWatcher {
 public:
  // Throws CHostError when the system gives no notifications.
  CInputWatcher();

  int Descriptor() const { return notifications_.Get(); }

  // Watches these inputs in place of those watched before. An input whose folder cannot be
  // watched (it is missing) is left out.
  void Watch(const std::vector<SiteInput>& inputs);
  // Reads the notifications waiting, without waiting for more, and answers the inputs that
  // changed, by their index in the list given to Watch. When the system lost notifications,
  // every input may have changed.
  std::set<std::size_t> ReadChanges();

 private:
  struct WatchedFolder {
    std::filesystem::path path;
    // Input files of the folder, by name.
    std::map<std::string, std::vector<std::size_t>> files;
    // Inputs that the folder itself is: any file of it.
    std::vector<std::size_t> wholeFolder;
  };

  void Touch(const WatchedFolder& folder, const std::string& name, std::set<std::size_t>& changes) const;

  CFileDescriptor notifications_;
  std::size_t inputCount_ = 0;
  std::map<int, WatchedFolder> folders_;
};
