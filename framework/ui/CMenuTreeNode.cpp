/*
 * Copies an item's texts into a tree node and shows its caption as the node's label.
 */
#include "framework/ui/CMenuTreeNode.h"

#include "platform/qt/QtConversions.h"

void CMenuTreeNode::SetItem(const CMenuItem& item) {
  setText(0, ToQString(item.m_strText));
  // Copied field by field, so that item's children never enter item_.
  item_.m_strText = item.m_strText;
  item_.m_strURL = item.m_strURL;
  item_.m_strTarget = item.m_strTarget;
  item_.m_strIcon = item.m_strIcon;
  item_.m_strTextCopy = item.m_strTextCopy;
}
