#pragma once
// The icon chooser of the menu item dialog: every entry shows the icon's glyph in the icon
// font, then the icon's name. Entry 0 stands for no icon and shows its text only. The owner
// fills the list with the family's names in map order.
//
// Orbalis's list draws the glyphs of any family of its font library, sized for the screen;
// Varneth's list draws the Font Awesome table's glyphs at fixed sizes, entry i showing row
// i - 1 of the table.

#include <QFont>
#include <memory>
#include <optional>

#include "framework/icons/CIconGlyphLookup.h"
#include "framework/ui/COwnerDrawnComboBox.h"
#include "framework/ui/rules/CIconEntryGeometry.h"
#include "platform/CString.h"

class CIconComboBox : public COwnerDrawnComboBox {
  Q_OBJECT

 public:
  // Orbalis's list: the glyphs of its family come from the plug-in's lookup.
  explicit CIconComboBox(std::unique_ptr<CIconGlyphLookup> glyphs, QWidget* parent = nullptr);
  // Varneth's list.
  explicit CIconComboBox(QWidget* parent = nullptr);
  ~CIconComboBox() override;

  // The family and library folder whose icons the list holds; set before the list is filled.
  void SetFamily(const CString& family);
  void SetLibraryFolder(const CString& libraryFolder);

  // The font the glyphs are drawn in, and the glyph of an entry ("" for entry 0 and for an
  // icon the family lacks).
  QFont GlyphFont() const;
  QString GlyphOfEntry(int index) const;

  int EntryHeight() const override { return geometry_.EntryHeight(); }
  int TextIndent() const override { return geometry_.TextIndent(); }

 protected:
  void PaintEntryContent(QPainter& painter, const QRect& entry, int index) const override;

 private:
  // Made for the screen's density when the list is made.
  const CIconEntryGeometry geometry_;
  // None in Varneth's list.
  std::unique_ptr<CIconGlyphLookup> glyphs_;
  CString family_;
  CString libraryFolder_;
  // The family's font, looked up when first drawn and kept until the family or folder changes.
  mutable std::optional<QFont> glyphFont_;
};
