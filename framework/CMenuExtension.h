#pragma once
// What both menu plug-ins' extension objects have in common: the fields the host-facing
// operations use, the per-breakpoint caption size, and every operation that answers the
// same in both plug-ins.

#include <type_traits>

#include "extension/CExtensionInterface.h"
#include "framework/CMenuItemArray.h"
#include "platform/CMapStringToString.h"
#include "platform/CStringArray.h"

template <typename Interface>
class CMenuExtension : public Interface {
  static_assert(std::is_base_of_v<CExtensionInterface, Interface>);

 public:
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

  // Placeholders until the link exchange, site structure and breakpoints land.
  BOOL CopyFiles(LPCWSTR, LPCWSTR) override { return TRUE; }
  void SetSiteStructure(LPCWSTR) override {}
  int GetURLCount() override { return 0; }
  CString GetURL(int) override { return {}; }
  void SetURL(int, LPCWSTR) override {}
  void LoadBreakpointData(int, int) override {}
  CString GetBreakPointCSS(int, int, int, int) override { return {}; }
  // The address written into the page for an item's link.
  CString GetRealURL(const CString& address) { return address; }

  // Records fontSize as the first field of the current breakpoint's pair.
  void StoreBreakpointData() {
    CString key;
    CString value;
    key.Format(u"%d", currentBreakpoint);
    value.Format(u"%d", fontSize);
    breakpointData.SetAt(key, value);
  }

  RECT rect{};
  int id = 0;
  CMenuItemArray menuItems;
  CStringArray publishFolders;
  int fontSize = 0;
  int currentBreakpoint = -1;
  CMapStringToString breakpointData;
};
