#pragma once
// A drop-down list whose entries its subclass paints, in the open list and in the selection
// field alike, on the highlight colours when selected and the window colours otherwise.

#include <QComboBox>

class QPainter;

class COwnerDrawnComboBox : public QComboBox {
  Q_OBJECT

 public:
  // Paints entry index into the rectangle. No entry (-1) draws only the focus frame, and that
  // only when focused.
  void PaintEntry(QPainter& painter, const QRect& entry, int index, bool selected, bool focused) const;
  // The height of every entry of the open list.
  virtual int EntryHeight() const = 0;
  // How far in from the entry's left edge the entry's name starts.
  virtual int TextIndent() const { return 0; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // Without owner drawing the list shows the plain names, as any drop-down list does.
  COwnerDrawnComboBox(bool ownerDrawn, QWidget* parent);

  // Paints what the entry shows; the colours and the clipping to the entry are set.
  virtual void PaintEntryContent(QPainter& painter, const QRect& entry, int index) const = 0;

  void paintEvent(QPaintEvent* event) override;

 private:
  const bool ownerDrawn_;
};
