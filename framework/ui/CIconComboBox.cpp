/*
 * Draws combo box entries as a glyph followed by the entry's text. Whether a lookup was handed to
 * the constructor decides both the font face and where glyphs come from: the lookup, asked by
 * family, folder and entry text, or the built-in table, read by position. The glyph font is made
 * at the first drawing and cached; changing the family or folder drops it and repaints.
 */
#include "framework/ui/CIconComboBox.h"

#include <QPainter>

#include "framework/icons/FontAwesomeIconTable.h"
#include "framework/icons/GlyphText.h"
#include "platform/CScreen.h"
#include "platform/qt/QtConversions.h"

namespace {

// The face Varneth's list draws its glyphs in.
constexpr char kFontAwesomeFace[] = "FontAwesome";
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

QFont GlyphFontOf(const QString& face, int pixelSize) {
  QFont font;
  font.setFamilies({face});
  // Qt accepts only pixel sizes above zero, so smaller ones are raised to 1.
  font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

// Row index - 1 of the table; none past its end, whatever else the owner added.
QString FontAwesomeGlyphAt(int index) {
  // For index 0 the cast wraps to a huge number, so the row is used only after both tests below.
  // With a table of 3 rows, index 3 reads row 2 and index 4 gives an empty string.
  const auto row = static_cast<std::size_t>(index - 1);
  if (index < 1 || row >= FontAwesomeIconTable.size()) return {};
  return ToQString(GlyphTextOfCode(FontAwesomeIconTable[row].code));
}

}  // namespace

CIconComboBox::CIconComboBox(std::unique_ptr<CIconGlyphLookup> glyphs, QWidget* parent)
    : COwnerDrawnComboBox(true, parent),
      geometry_(CIconEntryGeometry::Scaled(CScreen::GetLogicalDpi())),
      glyphs_(std::move(glyphs)) {}

CIconComboBox::CIconComboBox(QWidget* parent)
    : COwnerDrawnComboBox(true, parent), geometry_(CIconEntryGeometry::Fixed(CScreen::GetLogicalDpi())) {}

CIconComboBox::~CIconComboBox() = default;

void CIconComboBox::SetFamily(const CString& family) {
  family_ = family;
  // The cached font belongs to the old family; without the reset GlyphFont would go on returning
  // it.
  glyphFont_.reset();
  update();
}

void CIconComboBox::SetLibraryFolder(const CString& libraryFolder) {
  libraryFolder_ = libraryFolder;
  glyphFont_.reset();
  update();
}

QFont CIconComboBox::GlyphFont() const {
  if (!glyphFont_) {
    const QString face =
        glyphs_ ? ToQString(glyphs_->GetFamilyName(family_, libraryFolder_)) : QString(kFontAwesomeFace);
    glyphFont_ = GlyphFontOf(face, geometry_.GlyphPixelSize());
  }
  return *glyphFont_;
}

QString CIconComboBox::GlyphOfEntry(int index) const {
  if (index < 1 || index >= count()) return {};
  if (!glyphs_) return FontAwesomeGlyphAt(index);
  return ToQString(glyphs_->GetGlyph(family_, libraryFolder_, FromQString(itemText(index))));
}

void CIconComboBox::PaintEntryContent(QPainter& painter, const QRect& entry, int index) const {
  if (index > 0) {
    painter.setFont(GlyphFont());
    painter.drawText(ToQRect(geometry_.GlyphBox(ToRECT(entry))), kTextFlags, GlyphOfEntry(index));
  }
  painter.setFont(font());
  painter.drawText(ToQRect(geometry_.TextBox(ToRECT(entry))), kTextFlags, itemText(index));
}
