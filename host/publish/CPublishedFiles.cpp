/*
 * Keeps the register of output paths that decides whether a file is to be written, is there
 * already or collides with another. Claim makes its checks before it records anything, so a
 * refused path leaves the register unchanged.
 */
#include "host/publish/CPublishedFiles.h"

#include "host/base/HostError.h"
#include "platform/FileSystem.h"

namespace {

std::string Collision(const std::string& path, const std::string& first, const std::string& second) {
  return "two files would be published as " + path + ": " + first + " and " + second;
}

}  // namespace

bool CPublishedFiles::Claim(const std::string& path, const Origin& origin) {
  if (const auto folder = folders_.find(path); folder != folders_.end()) {
    throw CHostError(Collision(path, "the folder of " + folder->second, origin.description));
  }
  // For "a/b/c.css" this looks up "a" and "a/b": neither may be a file already.
  for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (const auto file = files_.find(folder); file != files_.end()) {
      throw CHostError(Collision(folder, file->second.description, "the folder of " + origin.description));
    }
  }
  // An existing entry stays as it is, so the first file to claim a path remains its origin.
  const auto [entry, added] = files_.try_emplace(path, origin);
  if (!added) {
    if (IsSameFile(entry->second, origin)) return false;
    throw CHostError(Collision(path, entry->second.description, origin.description));
  }
  for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    folders_.try_emplace(path.substr(0, slash), origin.description);
  }
  return true;
}

bool CPublishedFiles::IsPublishedFrom(const std::string& path, const std::filesystem::path& source) const {
  const auto found = files_.find(path);
  return found != files_.end() && !found->second.source.empty() && found->second.source == source;
}

bool CPublishedFiles::IsSameFile(const Origin& published, const Origin& origin) const {
  // Files without a source never count as the same, so a second claim of such a path throws.
  if (published.source.empty() || origin.source.empty()) return false;
  // One source copied once and rewritten once gives different bytes, so both flags must agree.
  if (published.source == origin.source && published.copiedAsIs == origin.copiedAsIs) return true;
  return published.copiedAsIs && origin.copiedAsIs &&
         SameFileContent(FromPath(published.source), FromPath(origin.source));
}
