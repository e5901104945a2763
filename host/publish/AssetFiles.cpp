/*
 * Walks the asset folders into one sorted list, then copies that list into the output folder.
 * Listing writes nothing and reports what it leaves out as warnings, while publishing stops with
 * an exception at the first copy that fails. The path worked out during listing is both the name
 * claimed and the place copied to.
 */
#include "host/publish/AssetFiles.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "host/base/HostError.h"
#include "host/site/SitePaths.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

std::string Described(const std::error_code& error) { return error ? ": " + error.message() : ""; }

void ListFolder(const fs::path& folder, const fs::path& siteFolder, std::vector<AssetFile>& files,
                std::vector<std::string>& warnings) {
  const std::optional<fs::path> inside = PathInside(folder, siteFolder);
  const fs::path published = inside ? *inside : folder.filename();
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, error);
  if (error) warnings.push_back("the asset folder " + folder.string() + " is not published" + Described(error));
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code statusError;
    // The status follows links, so a link to a file is published under the link's own name.
    const fs::file_status status = entry->status(statusError);
    if (fs::is_regular_file(status)) {
      // A file "img/a.png" below a folder published as "assets" gets the path "assets/img/a.png".
      files.push_back({(published / entry->path().lexically_relative(folder)).generic_string(), entry->path()});
    } else if (std::error_code linkError; !fs::is_directory(status) || entry->is_symlink(linkError)) {
      // The walk enters no linked folder: a link to a folder above would never end.
      warnings.push_back(entry->path().string() + " is not published: it is no file" +
                         (fs::is_directory(status) ? " but a link to a folder" : "") + Described(statusError));
    }
  }
  if (error) warnings.push_back("the asset folder " + folder.string() + " is published in part" + Described(error));
}

}  // namespace

std::vector<AssetFile> ListAssetFiles(const SiteDescription& site, std::vector<std::string>& warnings) {
  std::vector<AssetFile> files;
  const fs::path siteFolder = site.siteFile.parent_path();
  for (const fs::path& folder : site.assetFolders) ListFolder(folder, siteFolder, files, warnings);
  // Sorting the merged list makes its order independent of how the file system lists entries.
  std::sort(files.begin(), files.end(), [](const AssetFile& a, const AssetFile& b) { return a.path < b.path; });
  return files;
}

void PublishAssetFiles(const std::vector<AssetFile>& files, const fs::path& folder, CPublishedFiles& published) {
  for (const AssetFile& file : files) {
    // The claim comes before the copy, so a clash stops the run before the target is overwritten.
    // A claim that returns false skips the file.
    if (!published.Claim(file.path, {"the asset " + file.source.string(), file.source, true})) continue;
    const fs::path target = folder / file.path;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // The error belongs to create_directories alone: when the copy itself fails it is empty, and
    // the message ends with the target.
    if (error || !CopyFileReplacing(FromPath(file.source), FromPath(target))) {
      throw CHostError("cannot copy the asset " + file.source.string() + " to " + target.string() + Described(error));
    }
  }
}
