/*
 * Both functions pass raw bytes through the same strict UTF-8 conversion and differ in the
 * exception thrown on failure, a usage error for an argument and a host error for a file.
 */
#include "host/base/HostText.h"

#include <string_view>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"

namespace {
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
}

CString ArgumentToText(const std::string& argument, const std::string& what) {
  CString text;
  if (!CString::TryFromUtf8(argument, text)) throw CUsageError(what + " is not UTF-8 text");
  return text;
}

CString ReadUtf8File(const std::filesystem::path& file, std::size_t limit) {
  const std::string bytes = ReadWholeFile(file, limit);
  std::string_view content(bytes);
  // Dropped before converting, so that the mark does not become part of the text.
  if (content.starts_with(kUtf8ByteOrderMark)) content.remove_prefix(kUtf8ByteOrderMark.size());
  CString text;
  if (!CString::TryFromUtf8(content, text)) throw CHostError(file.string() + " is not UTF-8 text");
  return text;
}
