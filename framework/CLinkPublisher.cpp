#include "framework/CLinkPublisher.h"

#include "framework/LinkPaths.h"
#include "framework/MenuLinkOrder.h"
#include "platform/ExtractSubString.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kFileLinkPrefixLength = 7;

}  // namespace

CString CLinkPublisher::GetPublishSubFolder(const CString& path) {
  CString extension = ExtensionOfPath(path);
  if (extension.IsEmpty()) return {};
  extension.MakeLower();
  extension.Remove(u'.');
  CString subFolder;
  for (CString& rule : rules_) {
    rule.MakeLower();
    CString ruleExtension;
    AfxExtractSubString(ruleExtension, rule, 0);
    // The last matching rule wins.
    if (ruleExtension == extension) AfxExtractSubString(subFolder, rule, 1);
  }
  return subFolder;
}

CString CLinkPublisher::PrepareImagesFolder(const CString& folder, const CString& path) {
  const CString subFolder = GetPublishSubFolder(path);
  CreateFolderPath(folder + subFolder);
  return subFolder.IsEmpty() ? CString() : subFolder + kPathSeparator;
}

CString CLinkPublisher::GetRealURL(const CString& address) {
  const int prefix = address.Find(kFileLinkPrefix);
  if (prefix < 0) return address;
  // The slashes of "file://" are not folders of the path, even where they are separators.
  const int lastSeparator = address.ReverseFind(kPathSeparator);
  if (lastSeparator < prefix + kFileLinkPrefixLength) return address;
  CString replacement(u"./");
  const CString subFolder = GetPublishSubFolder(address);
  if (!subFolder.IsEmpty()) replacement += subFolder + u'/';
  CString published = address;
  published.Replace(address.Mid(prefix, lastSeparator - prefix + 1), replacement);
  return published;
}

void CLinkPublisher::CopyLinkedFile(const CString& folder, const CMenuItem& item) {
  const int prefix = item.m_strURL.Find(kFileLinkPrefix);
  if (prefix < 0) return;
  const CString source = item.m_strURL.Mid(prefix + kFileLinkPrefixLength);
  const CString subFolder = PrepareImagesFolder(folder, source);
  CopyFileReplacing(source, folder + subFolder + FileNameOfPath(source));
}

void CLinkPublisher::CopyLinkedFiles(const CString& folder, const CMenuItem& item) {
  CopyLinkedFile(folder, item);
  VisitInLinkOrder(item.m_Items, [&](const CMenuItem& descendant) {
    CopyLinkedFile(folder, descendant);
    return true;
  });
}

BOOL CLinkPublisher::CopyFiles(const CString& folder, const CMenuItemArray& menu) {
  // The folder is a prefix of every destination; one without its closing separator would
  // put the files beside it.
  CString destination = folder;
  if (!destination.IsEmpty()) AddClosingSeparator(destination);
  for (const CMenuItem& item : menu) CopyLinkedFiles(destination, item);
  return TRUE;
}
