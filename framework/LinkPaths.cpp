#include "framework/LinkPaths.h"

#include <string>

#include "platform/FileSystem.h"

namespace {

constexpr std::u16string_view kFilePrefixText = kFileLinkPrefix;

bool IsPlainPathCharacter(unsigned char ch) {
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return true;
  return std::string_view("/-._~!$'()*+,;=:@").find(static_cast<char>(ch)) != std::string_view::npos;
}

}  // namespace

bool IsFileLink(const CString& link) {
  const std::u16string_view address = link.View();
  if (address.size() < kFilePrefixText.size()) return false;
  for (std::size_t i = 0; i < kFilePrefixText.size(); ++i) {
    // Only the address is lowered, so the prefix constant itself must stay in lower case.
    if (ToAsciiLowerChar(address[i]) != kFilePrefixText[i]) return false;
  }
  return true;
}

// Cuts a fixed number of characters without looking at them, so IsFileLink has to hold first.
CString LocalPathOfLink(const CString& address) { return address.Mid(static_cast<int>(kFilePrefixText.size())); }

CString FileNameOfPath(const CString& path) {
  const int separator = path.ReverseFind(kPathSeparator);
  return separator < 0 ? path : path.Mid(separator + 1);
}

CString ExtensionOfPath(const CString& path) {
  // Searching the file name alone keeps a dot in a folder name from counting: "readme" inside a
  // folder "v1.2" has no extension.
  const CString fileName = FileNameOfPath(path);
  const int dot = fileName.ReverseFind(u'.');
  return dot < 0 ? CString() : fileName.Mid(dot);
}

void CreateFolderPath(const CString& path) {
  // Every file of a sub-folder asks for it again; a folder that is there has all of its path.
  if (FolderExists(path)) return;
  // A separator at the very start names the root, which is never made.
  for (int separator = path.Find(kPathSeparator, 1); separator >= 1;
       separator = path.Find(kPathSeparator, separator + 1)) {
    CreateFolder(path.Left(separator));
  }
  CreateFolder(path);
}

CString UrlPath(const CString& path) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::u16string address;
  // Encoding goes byte by byte over the UTF-8 form, so a space becomes "%20" and "é", two bytes
  // long, becomes "%C3%A9".
  for (const char byte : path.ToUtf8()) {
    const auto ch = static_cast<unsigned char>(byte);
    if (IsPlainPathCharacter(ch)) {
      address.push_back(static_cast<char16_t>(ch));
      continue;
    }
    address.push_back(u'%');
    address.push_back(static_cast<char16_t>(kHexDigits[ch >> 4]));
    address.push_back(static_cast<char16_t>(kHexDigits[ch & 0x0F]));
  }
  return CString(std::move(address));
}
