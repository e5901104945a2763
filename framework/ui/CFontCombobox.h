#pragma once
// The font list of the Style pages: the installed families a caption can be set in and the
// web-safe names the system stands in for, sorted. Filled when made.
//
// The Style pages show the plain names; the owner-drawn form shows each name in its own font,
// in entries 14 pixels high.

#include <QFont>

#include "framework/ui/COwnerDrawnComboBox.h"

class CFontCombobox : public COwnerDrawnComboBox {
  Q_OBJECT

 public:
  enum class Drawing { PlainNames, OwnerDrawn };

  explicit CFontCombobox(QWidget* parent = nullptr, Drawing drawing = Drawing::PlainNames);

  // The font an entry of the owner-drawn form is drawn in: its face at 9 points.
  QFont EntryFont(int index) const;

  int EntryHeight() const override;

 protected:
  void PaintEntryContent(QPainter& painter, const QRect& entry, int index) const override;
};
