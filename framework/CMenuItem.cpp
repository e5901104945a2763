/*
 * Writes and reads the menu tree as nested records: five texts, the expansion flag, then the
 * children. Load depends on the exact order used by Store.
 */
#include "framework/CMenuItem.h"

#include "framework/CMenuItemArray.h"
#include "framework/MenuRecord.h"

namespace {

std::size_t StoredItemSize(const CMenuItem& item) {
  // The fixed part is m_bExpanded; a field added to Store must be counted here too, or the
  // reserved size falls short.
  return StoredTextsSize(item) + sizeof(std::int32_t) + StoredNodesSize(item.m_Items, StoredItemSize);
}

}  // namespace

void CMenuItem::Store(CArchive& archive) const {
  archive << m_strText << m_strURL << m_strTarget << m_strIcon << m_strTextCopy;
  archive.WriteInt(m_bExpanded);
  StoreNodes(archive, m_Items);
}

void CMenuItem::Load(CArchive& archive) {
  archive >> m_strText >> m_strURL >> m_strTarget >> m_strIcon >> m_strTextCopy;
  m_bExpanded = archive.ReadInt();
  const CArchive::NestingGuard level(archive);
  LoadNodes(archive, m_Items, kMinItemRecordBytes);
}

void SerializeMenuItems(CArchive& archive, CMenuItemArray& items) {
  if (archive.IsStoring()) {
    archive.Reserve(StoredNodesSize(items.Get(), StoredItemSize));
    StoreNodes(archive, items.Get());
  } else {
    LoadNodes(archive, items.Edit(), kMinItemRecordBytes);
  }
}
