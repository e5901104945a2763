#include "host/base/MountPoints.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The system writes a space, tab, newline or backslash of a mount point as three octal digits
// after a backslash.
std::string Unescaped(const std::string& field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const bool escaped = field[i] == '\\' && i + 3 < field.size() && field.find_first_not_of("01234567", i + 1) > i + 3;
    if (!escaped) {
      text += field[i];
      continue;
    }
    text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
    i += 3;
  }
  return text;
}

// Whether path lies inside folder, below it.
bool IsBelow(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace

std::optional<fs::path> MountPointInside(const fs::path& folder) {
  std::error_code error;
  // The system lists mount points with every link resolved.
  const fs::path resolved = fs::canonical(folder, error);
  if (error) return std::nullopt;
  std::ifstream table("/proc/self/mountinfo");
  std::string line;
  while (std::getline(table, line)) {
    // "36 35 98:0 /root /mount/point options ...": the mount point is the fifth field.
    std::istringstream fields(line);
    std::string field;
    for (int i = 0; i < 5 && fields >> field; ++i) {
    }
    if (!fields) continue;
    const fs::path mountPoint = Unescaped(field);
    if (IsBelow(mountPoint, resolved)) return mountPoint;
  }
  return std::nullopt;
}
