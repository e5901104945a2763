#pragma once
// The pages of the site in the editor window's page list: one row per page, its file name
// shown and its title as the tooltip. The rows are read from the site editor as the list draws
// them, so that a site of any size fills the list at once; the window reports each page added,
// removed or changed after the editor changed it.

#include <QAbstractListModel>
#include <cstddef>

class CSiteEditor;

class CPageListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit CPageListModel(QObject* parent = nullptr);

  // The site whose pages the rows are; none for no rows.
  void SetEditor(const CSiteEditor* editor);

  void PageInserted(std::size_t page);
  void PageRemoved(std::size_t page);
  void PageChanged(std::size_t page);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const CSiteEditor* editor_ = nullptr;
  // The rows the list knows of, which follow the editor's pages through the reports.
  int rows_ = 0;
};
