#pragma once
// The output folder of a publish run. Pages are built in a fresh folder beside it, which takes
// the output folder's mode and group at once, and the two folders trade places in one step
// only when everything succeeded: a failed or killed run leaves the folder as it was, and at
// no moment is there no output folder. A folder is replaced only when it is empty or an
// earlier run made it: files of anyone else are never removed. Nor is anything of another
// file system: a folder that one is mounted inside is neither replaced nor removed. Folders
// that earlier runs left beside it when they were killed are removed, and an output folder
// that an interrupted run had moved aside is put back.

#include <filesystem>
#include <string>

class CPublishFolder {
 public:
  // Name of the file that marks a folder as made by zvhost publish.
  static constexpr const char* kMarkerFile = ".zvhost-publish";

  // Throws CHostError when the target cannot be published into.
  explicit CPublishFolder(const std::filesystem::path& target);
  // Removes the build folder unless Commit succeeded.
  ~CPublishFolder();
  CPublishFolder(const CPublishFolder&) = delete;
  CPublishFolder& operator=(const CPublishFolder&) = delete;

  // Where the pages are built.
  const std::filesystem::path& BuildFolder() const { return build_; }
  const std::filesystem::path& Target() const { return target_; }

  // Puts the built folder in the target's place; throws CHostError when it cannot.
  void Commit();
  // Moves each file of the built folder into the target, which an earlier run made, in one
  // step each, and leaves the target's other files as they are; throws CHostError when it
  // cannot (the files moved so far stay moved).
  void Merge();

 private:
  // Throws unless the target may be replaced; whether a folder is there to replace.
  static bool CheckReplaceable(const std::filesystem::path& target);
  // The name of a hidden folder beside the target for a purpose, up to the process id.
  std::string SiblingPrefix(const std::string& purpose) const;
  std::filesystem::path SiblingName(const std::string& purpose) const;
  // The folders beside the target that runs no longer running left; puts back an output
  // folder one of them had moved aside when there is no output folder.
  void TidyAfterEarlierRuns() const;
  // Swaps the built folder with the output folder, or moves it in when there is none.
  void PutInPlace(bool replacing);

  std::filesystem::path target_;
  std::filesystem::path build_;
  bool committed_ = false;
};
