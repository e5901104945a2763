#include "framework/DocumentText.h"

#include <string>
#include <string_view>

#include "platform/FileSystem.h"

bool ReadDocumentText(const CString& path, CString& text, std::size_t limit) {
  std::string bytes;
  if (!ReadRegularFile(path, limit, bytes)) return false;
  std::string_view content(bytes);
  content = content.substr(0, content.find('\0'));
  if (!CString::TryFromUtf8(content, text)) text.Empty();
  return true;
}
