#pragma once
// The output folder of a publish run. Pages are built in a fresh folder beside it and take
// its place only when everything succeeded, so a failed run leaves the folder as it was.
// A folder is replaced only when it is empty or an earlier run made it: files of anyone
// else are never removed.

#include <filesystem>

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

 private:
  static void CheckReplaceable(const std::filesystem::path& target);
  std::filesystem::path SiblingName(const std::string& purpose) const;

  std::filesystem::path target_;
  std::filesystem::path build_;
  bool committed_ = false;
};
