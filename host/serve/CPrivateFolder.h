#pragma once
// A new folder that only this user may enter, under the system's temporary folder, removed
// with everything in it when the object goes: where the live preview publishes, apart from
// any folder of the user's. Its name holds the process's number, so that the folders that
// processes ended by force left behind are removed when the next one is made.

#include <filesystem>
#include <string>

class CPrivateFolder {
 public:
  // The folder's name starts with prefix and the process's number. Throws CHostError when it
  // cannot be made.
  explicit CPrivateFolder(const std::string& prefix);
  ~CPrivateFolder();
  CPrivateFolder(const CPrivateFolder&) = delete;
  CPrivateFolder& operator=(const CPrivateFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
