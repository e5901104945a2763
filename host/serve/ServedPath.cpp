#include "host/serve/ServedPath.h"

#include <vector>

#include "platform/HexDigitValue.h"

namespace {

// The segment with its %XX escapes decoded; nothing when an escape is malformed.
std::optional<std::string> Decoded(std::string_view segment) {
  std::string text;
  text.reserve(segment.size());
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] != '%') {
      text.push_back(segment[i]);
      continue;
    }
    if (i + 2 >= segment.size()) return std::nullopt;
    const int high = HexDigitValue(segment[i + 1]);
    const int low = HexDigitValue(segment[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    text.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return text;
}

// A plain name of a file or folder that is not hidden: neither "." nor "..", and without a
// separator or a NUL that would make the system read it as another path.
bool IsServedName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> ServedPathOf(std::string_view target) {
  target = target.substr(0, target.find_first_of("?#"));
  if (target.empty() || target.front() != '/') return std::nullopt;
  target.remove_prefix(1);
  std::string path;
  for (;;) {
    const std::size_t end = target.find('/');
    const std::string_view segment = target.substr(0, end);
    if (end == std::string_view::npos && segment.empty()) {
      path += "index.html";
      return path;
    }
    const std::optional<std::string> name = Decoded(segment);
    if (!name || !IsServedName(*name)) return std::nullopt;
    path += *name;
    if (end == std::string_view::npos) return path;
    path += '/';
    target.remove_prefix(end + 1);
  }
}
