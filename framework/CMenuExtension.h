#pragma once
// What both menu plug-ins' extension objects have in common: the fields the host-facing
// operations use, the per-breakpoint caption size, and every operation that answers the
// same in both plug-ins.

#include <cstdint>
#include <type_traits>

#include "extension/CExtensionInterface.h"
#include "framework/BreakpointFontSize.h"
#include "framework/CLinkPublisher.h"
#include "framework/CMenuItemArray.h"
#include "framework/CUrlIndex.h"
#include "framework/CXmlDocument.h"
#include "framework/Formatting.h"
#include "framework/MenuLinkOrder.h"
#include "framework/RecordExchange.h"
#include "platform/CMapStringToString.h"
#include "platform/CStringArray.h"

template <typename Interface>
class CMenuExtension : public Interface {
  static_assert(std::is_base_of_v<CExtensionInterface, Interface>);

 public:
  // The selector of the captions whose size each breakpoint sets; the one thing in which the
  // plug-ins' breakpoint rules differ.
  explicit CMenuExtension(const char16_t* breakpointCaptionSelector)
      : breakpointCaptionSelector_(breakpointCaptionSelector) {}

  CString GetHeaderHtml() override { return {}; }
  void Move(const RECT* box) override {
    if (box) rect = *box;
  }
  CString GetBkColor() override { return {}; }
  CString GetBkImage() override { return {}; }
  CString GetUniqueName() override { return {}; }
  void SetUniqueName(LPCWSTR) override {}
  void SetID(int number) override { id = number; }
  BOOL IncludePngFix() override { return FALSE; }
  CString GetStartofPageHTML() override { return {}; }
  int GetAssetCount() override { return 0; }
  CString GetAssetFileName(int) override { return {}; }
  void SetAssetFileName(int, LPCWSTR) override {}
  CString GetTheme() override { return {}; }
  void SetPublishFolders(CStringArray& rules) override { publishFolders.Copy(rules); }
  void SetRootFolder(LPCWSTR) override {}
  void SetSharedFolder(LPCWSTR) override {}
  void SetStyleSheet(LPCWSTR) override {}
  CString GetBeginOfBodyHTML() override { return {}; }
  CString GetEndOfBodyHTML() override { return {}; }
  int GetDisplayMode() override { return 0; }

  // Links of the whole menu by number, for the host to read and rewrite.
  int GetURLCount() override { return urlIndex.GetCount(menuItems); }
  CString GetURL(int index) override {
    const CMenuItem* item = urlIndex.GetItem(menuItems, index);
    return item ? item->m_strURL : CString();
  }
  void SetURL(int index, LPCWSTR url) override {
    if (CMenuItem* item = urlIndex.GetItem(menuItems, index)) item->m_strURL = CString(url);
  }
  int GetURLCountMenu(const CMenuItem& item) const { return CountItemsBelow(item); }
  CMenuItem* GetMenuItem(int number, int& counter, CMenuItem* parent) {
    return FindItemByNumber(menuItems, number, counter, parent);
  }

  // Publishing of the local files the items link to.
  BOOL CopyFiles(LPCWSTR folder, LPCWSTR) override { return Links().CopyFiles(CString(folder), menuItems); }
  CString GetPublishSubFolder(const CString& path) { return Links().GetPublishSubFolder(path); }
  CString PrepareImagesFolder(const CString& folder, const CString& path) {
    return Links().PrepareImagesFolder(folder, path);
  }
  void CopyLinkedFiles(const CString& folder, const CMenuItem& item) { Links().CopyLinkedFiles(folder, item); }
  // The address written into the page for an item's link.
  CString GetRealURL(const CString& address) { return Links().GetRealURL(address); }

  // Kept as the host gives it and read into a document only when something asks for it (the
  // dialogs of the property sheet): an object that is only published never reads it.
  void SetSiteStructure(LPCWSTR xml) override {
    siteStructureText_ = CString(xml);
    siteStructureRead_ = false;
  }
  // The site structure last given, read on first use.
  CXmlDocument& SiteStructure() {
    if (!siteStructureRead_) {
      siteStructure_.Parse(std::move(siteStructureText_));
      // The document keeps the text it read.
      siteStructureText_ = CString();
      siteStructureRead_ = true;
    }
    return siteStructure_;
  }

  void LoadBreakpointData(int breakpoint, int) override {
    currentBreakpoint = breakpoint;
    LookupBreakpointFontSize(breakpointData, breakpoint, fontSize);
  }
  CString GetBreakPointCSS(int, int, int breakpoint, int) override {
    return GetBreakpointFontSizeCss(breakpointCaptionSelector_, breakpointData, breakpoint, fontSize);
  }

  // The head both plug-ins' records open with: the record's version, the object's number and
  // the menu. Loading replaces the menu. Answers the version read, or the one written.
  std::int32_t SerializeRecordHead(CArchive& archive, std::int32_t currentVersion) {
    if (archive.IsLoading()) menuItems.clear();
    std::int32_t version = currentVersion;
    Exchange(archive, version);
    Exchange(archive, id);
    SerializeMenuItems(archive, menuItems);
    return version;
  }

  // Records fontSize as the first field of the current breakpoint's pair.
  void StoreBreakpointData() { breakpointData.SetAt(IntToText(currentBreakpoint), IntToText(fontSize)); }

  RECT rect{};
  int id = 0;
  CMenuItemArray menuItems;
  CStringArray publishFolders;
  int fontSize = 0;
  int currentBreakpoint = -1;
  CMapStringToString breakpointData;

 private:
  CLinkPublisher Links() { return CLinkPublisher(publishFolders); }

  CUrlIndex urlIndex;
  CString breakpointCaptionSelector_;
  CString siteStructureText_;
  bool siteStructureRead_ = true;
  CXmlDocument siteStructure_;
};
