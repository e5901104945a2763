/*
 * Turns the addresses found in page content and menu links into paths inside the output folder,
 * and tests those paths against the files of the run. Both collectors pass each address through
 * PublishedPathOfAddress, which answers none for addresses that are not checked, and append the
 * rest to one list. DropResolvedReferences can thin that list at any time, but BrokenReference
 * gives a final answer only once every file of the run has been claimed.
 */
#include "host/publish/LocalReferences.h"

#include <array>

#include "framework/LinkPaths.h"
#include "host/base/MessageText.h"
#include "host/site/HtmlAttributes.h"
#include "platform/HexDigitValue.h"

namespace {

// The attributes whose value is the address of a file the page loads or links to.
struct AddressAttribute {
  // Both names are compared exactly, so they match only attributes that are reported in lower
  // case.
  std::u16string_view element;
  std::u16string_view name;
};

// The size is part of the type: a new pair needs the 16 raised with it. An attribute counts only
// together with its element, so the "src" of an element not listed here is ignored.
constexpr std::array<AddressAttribute, 16> kAddressAttributes = {{
    {u"a", u"href"},
    {u"area", u"href"},
    {u"link", u"href"},
    {u"img", u"src"},
    {u"script", u"src"},
    {u"iframe", u"src"},
    {u"embed", u"src"},
    {u"source", u"src"},
    {u"audio", u"src"},
    {u"video", u"src"},
    {u"track", u"src"},
    {u"input", u"src"},
    {u"video", u"poster"},
    {u"object", u"data"},
    {u"img", u"srcset"},
    {u"source", u"srcset"},
}};

bool IsAddressAttribute(const HtmlAttribute& attribute) {
  for (const AddressAttribute& known : kAddressAttributes) {
    if (known.element == attribute.element && known.name == attribute.name) return true;
  }
  return false;
}

bool IsUrlSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f'; }

// The addresses of a srcset: candidates separated by commas, each an address and descriptors.
std::vector<std::string_view> SrcsetAddresses(std::string_view srcset) {
  // The results are views into srcset, so its text has to outlive them.
  std::vector<std::string_view> addresses;
  std::size_t at = 0;
  while (at < srcset.size()) {
    while (at < srcset.size() && (IsUrlSpace(srcset[at]) || srcset[at] == ',')) ++at;
    const std::size_t start = at;
    while (at < srcset.size() && !IsUrlSpace(srcset[at])) ++at;
    std::string_view address = srcset.substr(start, at - start);
    // A comma at the end of an address ends the candidate without descriptors: "a.png, b.png 2x"
    // gives "a.png" and then "b.png". A comma inside an address stays part of it, since only white
    // space ends the scan. Without this flag the descriptor scan below would run on to the next
    // comma and swallow "b.png".
    const bool endsCandidate = address.ends_with(',');
    while (address.ends_with(',')) address.remove_suffix(1);
    if (!address.empty()) addresses.push_back(address);
    if (endsCandidate) continue;
    while (at < srcset.size() && srcset[at] != ',') ++at;  // the descriptors
  }
  return addresses;
}

// A colon makes a scheme only when a letter starts the text and letters, digits, "+", "-" or "."
// fill the rest before it. "mailto:x" has one; "img/a:b.png" has none, because of the slash before
// the colon.
bool HasScheme(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const auto isLetter = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); };
  if (!isLetter(address[0])) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char ch = address[i];
    if (!isLetter(ch) && !(ch >= '0' && ch <= '9') && ch != '+' && ch != '-' && ch != '.') return false;
  }
  return true;
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hex digits after it is kept as written: "100%" stays "100%", while "a%20b"
    // becomes "a b".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexDigitValue(text[i + 1]);
      const int low = HexDigitValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

std::string_view Trimmed(std::string_view text) {
  const auto isControlOrSpace = [](char ch) { return static_cast<unsigned char>(ch) <= 0x20; };
  while (!text.empty() && isControlOrSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isControlOrSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Chooses only the wording of a message in BrokenReference, not whether a reference is broken.
bool IsPageFile(std::string_view path) { return path.ends_with(".html") || path.ends_with(".htm"); }

}  // namespace

std::optional<std::string> PublishedPathOfAddress(std::string_view written) {
  std::string address(Trimmed(written));
  // Done before the tests below, so that an address starting with two backslashes counts as
  // "//host" too.
  for (char& ch : address) {
    if (ch == '\\') ch = '/';
  }
  if (address.empty() || address.starts_with('#') || address.starts_with("//") || HasScheme(address)) {
    return std::nullopt;
  }
  // The query and fragment go before decoding, so that an encoded "%3F" or "%23" remains part of
  // the file name. Without either, find_first_of gives npos and the minimum keeps the whole
  // address.
  address.resize(std::min(address.find_first_of("?#"), address.size()));
  std::vector<std::string> parts;
  std::size_t start = address.starts_with('/') ? 1 : 0;
  bool folder = true;
  // The "<=" gives an address that ends in "/" one last empty part: "docs/" yields "docs" and "",
  // which sets folder and leads to "docs/index.html".
  while (start <= address.size()) {
    const std::size_t end = std::min(address.find('/', start), address.size());
    // Decoded after the split, so an encoded slash does not separate parts, yet "%2e%2e" still
    // climbs like "..".
    const std::string part = PercentDecoded(std::string_view(address).substr(start, end - start));
    folder = part.empty() || part == "." || part == "..";
    if (part == "..") {
      // Climbing above the output folder ends the walk at once, whatever follows: "a/../b.png" is
      // "b.png", but "../b.png" is "..".
      if (parts.empty()) return std::string("..");
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  if (folder) parts.push_back("index.html");
  std::string path;
  for (const std::string& part : parts) path += (path.empty() ? "" : "/") + part;
  return path;
}

void AddContentReferences(const CString& html, const std::string& where, std::vector<LocalReference>& references) {
  const auto add = [&](std::string_view address) {
    if (std::optional<std::string> path = PublishedPathOfAddress(address)) {
      references.push_back({std::move(*path), where + ": " + QuotedText(address)});
    }
  };
  ForEachHtmlAttribute(html.View(), [&](const HtmlAttribute& attribute) {
    if (!IsAddressAttribute(attribute)) return;
    // Held in a local for the whole callback, because the srcset addresses are views into it.
    const std::string value = attribute.value.ToUtf8();
    if (attribute.name != u"srcset") return add(value);
    for (const std::string_view address : SrcsetAddresses(value)) add(address);
  });
}

void AddMenuReferences(const CHostObject& object, const std::string& where, std::vector<LocalReference>& references) {
  const int count = object->GetURLCount();
  for (int number = 0; number < count; ++number) {
    const CString address = object->GetURL(number);
    // Skipped links still count in number, so messages give a link the same number here as in
    // CheckLinkedFiles.
    if (IsFileLink(address)) continue;
    const std::string text = address.ToUtf8();
    if (std::optional<std::string> path = PublishedPathOfAddress(text)) {
      references.push_back({std::move(*path), where + ": link " + std::to_string(number) + " " + QuotedText(text)});
    }
  }
}

void DropResolvedReferences(std::vector<LocalReference>& references, const CPublishedFiles& published) {
  std::erase_if(references, [&](const LocalReference& reference) { return published.Holds(reference.path); });
}

std::optional<std::string> BrokenReference(const LocalReference& reference, const CPublishedFiles& published) {
  // Tested first, because ".." is a mark set by PublishedPathOfAddress and not a path to look up.
  if (reference.path == "..") return "leads out of the published site";
  if (published.Holds(reference.path)) return std::nullopt;
  if (IsPageFile(reference.path)) return "names no page of the site (" + reference.path + ")";
  return "names no published file (" + reference.path +
         "): the file is neither a page nor in an asset folder, nor a file the menus link to";
}
