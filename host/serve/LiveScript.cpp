/*
 * Builds the live script's element with its data attributes escaped and puts it into a copy of the
 * page's HTML.
 */
#include "host/serve/LiveScript.h"

#include <algorithm>
#include <cctype>

#include "host/publish/EscapeHtml.h"

namespace {

std::string AttributeValue(std::string_view text) { return EscapeHtml(CString::FromUtf8(std::string(text))).ToUtf8(); }

// Where "</head>" starts, in any letter case; npos when the page has none.
std::size_t HeadEnd(const std::string& html) {
  constexpr std::string_view kEnd = "</head>";
  const auto found = std::search(html.begin(), html.end(), kEnd.begin(), kEnd.end(), [](char a, char b) {
    // The cast matters: std::tolower is undefined for negative values, which bytes of UTF-8 text
    // can be where char is signed.
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  });
  return found == html.end() ? std::string::npos : static_cast<std::size_t>(found - html.begin());
}

}  // namespace

std::string WithLiveScript(std::string html, std::string_view page, const std::string& serverId,
                           std::uint64_t latestChange) {
  const std::string element = "<script src=\"" + std::string(kLivePageScriptAddress) + "\" data-page=\"" +
                              AttributeValue(page) + "\" data-server=\"" + AttributeValue(serverId) +
                              "\" data-change=\"" + std::to_string(latestChange) + "\" defer></script>\r\n";
  const std::size_t end = HeadEnd(html);
  // In "<html><head></head>" the end tag starts at 12, so the element goes in there and "</head>"
  // follows it.
  html.insert(end == std::string::npos ? 0 : end, element);
  return html;
}
