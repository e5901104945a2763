/*
 * Walks a path one name at a time, holding only the current folder open.
 */
#include "host/serve/ServedFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

std::optional<ServedFile> OpenServedFile(const std::filesystem::path& folder, std::string_view path) {
  CFileDescriptor current(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!current.IsOpen()) return std::nullopt;
  for (;;) {
    const std::size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    if (slash == std::string_view::npos) {
      CFileDescriptor file(openat(current.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
      struct stat status {};
      // The check is made on the open descriptor, so the file examined is the very one returned,
      // even if its name is replaced meanwhile.
      if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
      return ServedFile{std::move(file), status.st_size};
    }
    // The next folder is opened before the assignment lets go of the current one.
    // "files/guide.pdf" opens "files" here, then "guide.pdf" above.
    current = CFileDescriptor(openat(current.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!current.IsOpen()) return std::nullopt;
    path.remove_prefix(slash + 1);
  }
}
