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

#include "framework/icons/CIconGlyphLookup.h"
#include "framework/ui/COwnerDrawnComboBox.h"
#include "framework/ui/rules/CIconEntryGeometry.h"
#include "platform/CString.h"

class CIconComboBox : public COwnerDrawnComboBox {
  Q_OBJECT

 public:
  // Orbalis's list: the glyphs of Family() come from the plug-in's lookup.
  explicit CIconComboBox(std::unique_ptr<CIconGlyphLookup> glyphs, QWidget* parent = nullptr);
  // Varneth's list.
  explicit CIconComboBox(QWidget* parent = nullptr);
  ~CIconComboBox() override;

  // n pixels at 96 dots per inch at the density the list was made at.
  int Scale(int n) const;
  int Dpi() const { return dpi_; }
  const CIconEntryGeometry& Geometry() const { return geometry_; }

  // The family and library folder whose icons the list holds; set before the list is filled.
  const CString& Family() const { return family_; }
  void SetFamily(const CString& family);
  const CString& LibraryFolder() const { return libraryFolder_; }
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
  // Read when the list is made, as the screen's density then is.
  const int dpi_;
  const CIconEntryGeometry geometry_;
  // None in Varneth's list.
  std::unique_ptr<CIconGlyphLookup> glyphs_;
  CString family_;
  CString libraryFolder_;
};
