#pragma once
// The clipboard form of a menu node: a menu item without the expansion flag.

#include <vector>

#include "framework/CMenuItem.h"

class CMenuBarItem {
 public:
  CMenuBarItem() = default;
  // The clipboard copy of an item and its subtree, and back.
  explicit CMenuBarItem(const CMenuItem& item);
  CMenuItem ToMenuItem() const;

  void Serialize(CArchive& archive) {
    if (archive.IsStoring()) Store(archive);
    else Load(archive);
  }
  void Store(CArchive& archive) const;
  void Load(CArchive& archive);

  CString m_strText;
  CString m_strURL;
  CString m_strTarget;
  CString m_strIcon;
  CString m_strTextCopy;
  std::vector<CMenuBarItem> m_Items;
};

using CMenuBarItemArray = std::vector<CMenuBarItem>;

void SerializeMenuBarItems(CArchive& archive, CMenuBarItemArray& items);
