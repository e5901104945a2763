/*
 * Finds a file's media type by comparing the text after its last dot with a fixed table, ignoring
 * the case of ASCII letters.
 */
#include "host/serve/ContentType.h"

#include <array>
#include <utility>

namespace {

// Extensions must be in lower case, because SameLetters lowers only the path's side. The size must
// equal the number of rows: a spare row would have an empty extension, which a name ending in a
// dot would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTypes{{
    {"html", "text/html; charset=utf-8"},
    {"htm", "text/html; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"json", "application/json"},
    {"txt", "text/plain; charset=utf-8"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"ico", "image/x-icon"},
    {"pdf", "application/pdf"},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (lower != b[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view ContentTypeOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // The dot must come after the last slash, so "a.b/readme" has no extension. For
  // "files/Guide.PDF" the extension is "PDF", which matches "pdf".
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    const std::string_view extension = path.substr(dot + 1);
    for (const auto& [known, type] : kTypes) {
      if (SameLetters(extension, known)) return type;
    }
  }
  return "application/octet-stream";
}
