/*
 * Makes a uniquely named folder on construction, joins the paths tests pass to that root, and
 * deletes the whole tree on destruction. Those paths must be relative, because joining an absolute
 * path would replace the root.
 */
#include "tests/support/TemporaryFolder.h"

#include <stdlib.h>

#include <stdexcept>

#include "platform/FileSystem.h"
#include "tests/support/FileBytes.h"

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp fills in the six X characters in place, so pattern has to be writable and holds the
  // real name after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder for " + prefix);
  root_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error_code a failed removal does not throw, which in a destructor would end the
  // program.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

CString TemporaryFolder::Write(const std::string& relativePath, std::string_view bytes) const {
  const std::filesystem::path path = root_ / relativePath;
  std::filesystem::create_directories(path.parent_path());
  WriteBytes(path, bytes);
  return FromPath(path);
}

void TemporaryFolder::AddFolder(const std::string& relativePath) const {
  std::filesystem::create_directories(root_ / relativePath);
}

void TemporaryFolder::CopyIn(const std::filesystem::path& source, const std::string& relativePath) const {
  const std::filesystem::path path = root_ / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
}

void TemporaryFolder::Remove(const std::string& relativePath) const {
  std::filesystem::remove_all(root_ / relativePath);
}

// Joining an empty path at the end is what adds the trailing separator.
CString TemporaryFolder::Folder(const std::string& relativePath) const { return FromPath((root_ / relativePath) / ""); }

CString TemporaryFolder::PathOf(const std::string& relativePath) const { return FromPath(root_ / relativePath); }
