#include "framework/ui/COwnerDrawnComboBox.h"

#include <QAbstractItemDelegate>
#include <QListView>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// Hands the open list's painting and entry sizes to the combo box.
class COwnerDrawnEntryDelegate : public QAbstractItemDelegate {
 public:
  explicit COwnerDrawnEntryDelegate(COwnerDrawnComboBox* combo) : QAbstractItemDelegate(combo), combo_(*combo) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    combo_.PaintEntry(*painter, option.rect, index.row(), option.state.testFlag(QStyle::State_Selected),
                      option.state.testFlag(QStyle::State_HasFocus));
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const int textWidth = combo_.fontMetrics().horizontalAdvance(combo_.itemText(index.row()));
    return QSize(combo_.TextIndent() + textWidth, combo_.EntryHeight());
  }

 private:
  const COwnerDrawnComboBox& combo_;
};

// The entry in the selection field: as high as a list entry, centred, where the field is taller.
QRect FieldEntryRect(const QRect& field, int entryHeight) {
  if (field.height() <= entryHeight) return field;
  return QRect(field.left(), field.top() + (field.height() - entryHeight) / 2, field.width(), entryHeight);
}

}  // namespace

COwnerDrawnComboBox::COwnerDrawnComboBox(bool ownerDrawn, QWidget* parent)
    : QComboBox(parent), ownerDrawn_(ownerDrawn) {
  if (!ownerDrawn) return;
  setItemDelegate(new COwnerDrawnEntryDelegate(this));
  // Every entry has the same height, so the list lays out thousands of them at once.
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
}

void COwnerDrawnComboBox::PaintEntry(QPainter& painter, const QRect& entry, int index, bool selected,
                                     bool focused) const {
  painter.save();
  painter.setClipRect(entry, Qt::IntersectClip);
  if (index < 0) {
    if (focused) {
      QStyleOptionFocusRect frame;
      frame.initFrom(this);
      frame.rect = entry;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
    painter.restore();
    return;
  }
  const QPalette& colours = palette();
  painter.fillRect(entry, colours.color(selected ? QPalette::Highlight : QPalette::Base));
  painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.setBackgroundMode(Qt::TransparentMode);
  PaintEntryContent(painter, entry, index);
  painter.restore();
}

QSize COwnerDrawnComboBox::sizeHint() const {
  const QSize size = QComboBox::sizeHint();
  return ownerDrawn_ ? size + QSize(TextIndent(), 0) : size;
}

QSize COwnerDrawnComboBox::minimumSizeHint() const {
  const QSize size = QComboBox::minimumSizeHint();
  return ownerDrawn_ ? size + QSize(TextIndent(), 0) : size;
}

void COwnerDrawnComboBox::paintEvent(QPaintEvent* event) {
  if (!ownerDrawn_) {
    QComboBox::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The frame and the arrow; the entry in the field is drawn here instead of the toolkit's label.
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // A focused drop-down list shows its entry selected, as the open list would.
  const bool focused = hasFocus();
  PaintEntry(painter, FieldEntryRect(field, EntryHeight()), currentIndex(), focused, focused);
}
