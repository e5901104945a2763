#include "host/site/CPageBookmarks.h"

#include <optional>
#include <set>

#include "host/base/HostError.h"
#include "host/base/HostText.h"
#include "host/site/HtmlAttributes.h"

namespace {

// The framework's XML reader takes attribute values as they stand, between double quotes, and
// splits the text at every "<" and ">": a value holding one of them cannot be written.
bool IsWritableValue(std::string_view value) { return value.find_first_of("\"<>") == std::string_view::npos; }

std::vector<std::string> ReadContentIds(const std::filesystem::path& content) {
  std::vector<std::string> ids;
  CString html;
  try {
    html = ReadUtf8File(content);
  } catch (const CHostError&) {
    return ids;
  }
  std::set<std::string> seen;
  ForEachHtmlAttribute(html.View(), [&](const HtmlAttribute& attribute) {
    if (attribute.name != u"id" || attribute.value.IsEmpty()) return;
    std::string id = attribute.value.ToUtf8();
    if (IsWritableValue(id) && seen.insert(id).second) ids.push_back(std::move(id));
  });
  return ids;
}

}  // namespace

const std::vector<std::string>& CPageBookmarks::Of(const PageDescription& page) {
  if (!page.content) return none_;
  const std::optional<FileStamp> stamp = RegularFileStamp(FromPath(*page.content));
  if (!stamp) {
    entries_.erase(*page.content);
    return none_;
  }
  const auto [found, added] = entries_.try_emplace(*page.content);
  Entry& entry = found->second;
  if (!added && entry.stamp == *stamp) return entry.ids;
  entry.stamp = *stamp;
  entry.ids = ReadContentIds(*page.content);
  return entry.ids;
}
