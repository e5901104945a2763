/*
 * Converts menu items to and from their clipboard form and stores that form as nested records.
 * Each record is five texts followed by the children, so Load must read in the order Store writes.
 * StoredBarItemSize walks the same tree to measure it beforehand.
 */
#include "framework/CMenuBarItem.h"

#include "framework/MenuRecord.h"

namespace {

std::size_t StoredBarItemSize(const CMenuBarItem& item) {
  return StoredTextsSize(item) + StoredNodesSize(item.m_Items, StoredBarItemSize);
}

}  // namespace

CMenuBarItem::CMenuBarItem(const CMenuItem& item)
    : m_strText(item.m_strText),
      m_strURL(item.m_strURL),
      m_strTarget(item.m_strTarget),
      m_strIcon(item.m_strIcon),
      m_strTextCopy(item.m_strTextCopy) {
  m_Items.reserve(item.m_Items.size());
  for (const CMenuItem& child : item.m_Items) m_Items.emplace_back(child);
}

// The expansion flag is not carried, so every rebuilt item gets CMenuItem's default of 1, even if
// the original was collapsed.
CMenuItem CMenuBarItem::ToMenuItem() const {
  CMenuItem item;
  item.m_strText = m_strText;
  item.m_strURL = m_strURL;
  item.m_strTarget = m_strTarget;
  item.m_strIcon = m_strIcon;
  item.m_strTextCopy = m_strTextCopy;
  item.m_Items.reserve(m_Items.size());
  for (const CMenuBarItem& child : m_Items) item.m_Items.push_back(child.ToMenuItem());
  return item;
}

void CMenuBarItem::Store(CArchive& archive) const {
  archive << m_strText << m_strURL << m_strTarget << m_strIcon << m_strTextCopy;
  StoreNodes(archive, m_Items);
}

void CMenuBarItem::Load(CArchive& archive) {
  archive >> m_strText >> m_strURL >> m_strTarget >> m_strIcon >> m_strTextCopy;
  // Stays alive until Load returns, so it spans the reading of the children.
  const CArchive::NestingGuard level(archive);
  LoadNodes(archive, m_Items, kMinBarItemRecordBytes);
}

void SerializeMenuBarItems(CArchive& archive, CMenuBarItemArray& items) {
  if (archive.IsStoring()) {
    archive.Reserve(StoredNodesSize(items, StoredBarItemSize));
    StoreNodes(archive, items);
  } else {
    LoadNodes(archive, items, kMinBarItemRecordBytes);
  }
}
