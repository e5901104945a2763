#include "framework/CLinkPublisher.h"

#include "framework/CLinkedFileCopies.h"
#include "framework/LinkPaths.h"
#include "framework/MenuLinkOrder.h"
#include "platform/ExtractSubString.h"
#include "platform/FileSystem.h"

namespace {

const int kFileLinkPrefixLength = CString(kFileLinkPrefix).GetLength();

// The sub-folder as the start of a path inside the page's folder: with its closing separator,
// or nothing.
CString SubFolderPrefix(const CString& subFolder) {
  return subFolder.IsEmpty() ? CString() : subFolder + kPathSeparator;
}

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
  return SubFolderPrefix(subFolder);
}

CString CLinkPublisher::PublishedPathOf(const CString& path) {
  return SubFolderPrefix(GetPublishSubFolder(path)) + FileNameOfPath(path);
}

CString CLinkPublisher::GetRealURL(const CString& address) {
  if (!IsFileLink(address)) return address;
  // The slashes of "file://" are not folders of the path, even where they are separators.
  const int lastSeparator = address.ReverseFind(kPathSeparator);
  if (lastSeparator < kFileLinkPrefixLength) return address;
  CString published(u"./");
  const CString subFolder = GetPublishSubFolder(address);
  if (!subFolder.IsEmpty()) published += UrlPath(subFolder) + u'/';
  published += UrlPath(address.Mid(lastSeparator + 1));
  return published;
}

void CLinkPublisher::CopyLinkedFile(const CString& folder, const CMenuItem& item) {
  if (!IsFileLink(item.m_strURL)) return;
  const CString source = LocalPathOfLink(item.m_strURL);
  const CString subFolder = PrepareImagesFolder(folder, source);
  CLinkedFileCopies::OfModule().Copy(source, folder + subFolder + FileNameOfPath(source));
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
