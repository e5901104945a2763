/*
 * The row count is kept here, while a row's text is read from the editor when a view asks for it.
 * The caller changes the editor first and then reports the change one page at a time, so the two
 * counts agree again after each report.
 */
#include "host/gui/CPageListModel.h"

#include <QString>

#include "host/site/CSiteEditor.h"
#include "platform/qt/QtConversions.h"

CPageListModel::CPageListModel(QObject* parent) : QAbstractListModel(parent) {}

void CPageListModel::SetEditor(const CSiteEditor* editor) {
  beginResetModel();
  editor_ = editor;
  rows_ = editor == nullptr ? 0 : static_cast<int>(editor->PageCount());
  endResetModel();
}

void CPageListModel::PageInserted(std::size_t page) {
  const int row = static_cast<int>(page);
  beginInsertRows(QModelIndex(), row, row);
  // The count changes between the begin and end calls, since attached views expect the old number
  // before and the new one after.
  ++rows_;
  endInsertRows();
}

void CPageListModel::PageRemoved(std::size_t page) {
  const int row = static_cast<int>(page);
  beginRemoveRows(QModelIndex(), row, row);
  --rows_;
  endRemoveRows();
}

void CPageListModel::PageChanged(std::size_t page) {
  const QModelIndex changed = index(static_cast<int>(page));
  emit dataChanged(changed, changed);
}

int CPageListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant CPageListModel::data(const QModelIndex& index, int role) const {
  // Between a removal and its report, a last row can still exist here that the editor no longer
  // has; it answers empty.
  if (editor_ == nullptr || !index.isValid() || static_cast<std::size_t>(index.row()) >= editor_->PageCount()) {
    return QVariant();
  }
  const PageDescription& page = editor_->Site().pages[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return QString::fromStdString(page.file);
    case Qt::ToolTipRole: return ToQString(page.title);
    default: return QVariant();
  }
}
