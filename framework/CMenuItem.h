#pragma once
// One node of a menu: caption, link, target, icon and the children in menu order.

#include <vector>

#include "platform/CArchive.h"
#include "platform/CString.h"

class CMenuItem {
 public:
  CMenuItem() = default;
  CMenuItem(const CMenuItem&) = default;
  CMenuItem& operator=(const CMenuItem&) = default;
  CMenuItem(CMenuItem&&) noexcept = default;
  CMenuItem& operator=(CMenuItem&&) noexcept = default;

  // The item record, children included, in the archive's direction.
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
  // A second copy of the caption kept in the record; nothing reads it.
  CString m_strTextCopy;
  // Only zero versus nonzero matters; the stored value is kept as it is.
  int m_bExpanded = 1;
  std::vector<CMenuItem> m_Items;
};
