/*
 * Compares the entries of CIconComboBox, pixel by pixel, with pictures that DrawEntryDirectly
 * paints from an expected layout. Two set-ups are covered: a list with a glyph source, which finds
 * the glyph by the entry's name and scales its layout with the screen density, and a plain list,
 * which takes the glyph from FontAwesomeIconTable by row and keeps its layout fixed. The density
 * is set before the list is built, as sizes and fonts depend on it.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "framework/icons/FontAwesomeIconTable.h"
#include "framework/ui/CIconComboBox.h"
#include "orbalis/icons/CIconListGlyphs.h"
#include "tests/widgets/ComboEntryPictures.h"
#include "tests/widgets/ScopedScreenDpi.h"

namespace {

// The name under which the font database lists the family; SetFamily is given the spelling with a
// space.
const QString kFontAwesome = QStringLiteral("FontAwesome");

// Orbalis's list of Font Awesome icons, as the menu item dialog fills it.
std::unique_ptr<CIconComboBox> OrbalisList(const QStringList& names) {
  auto combo = std::make_unique<CIconComboBox>(std::make_unique<orbalis::CIconListGlyphs>());
  combo->SetFamily(u"Font Awesome");
  combo->addItem(QStringLiteral("(none)"));
  combo->addItems(names);
  // Row 0 is "(none)", so the names start at row 1. The width is fixed, as the pictures are
  // compared at the size of the entry.
  combo->resize(260, combo->sizeHint().height());
  return combo;
}

// Row 0 is "(None)" and row n is table entry n - 1, the order on which the glyphs by position
// rely. The count must not exceed the size of the table.
std::unique_ptr<CIconComboBox> VarnethList(int count) {
  auto combo = std::make_unique<CIconComboBox>();
  combo->addItem(QStringLiteral("(None)"));
  for (int row = 0; row < count; ++row) {
    const std::u16string_view name = FontAwesomeIconTable[static_cast<std::size_t>(row)].name;
    combo->addItem(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
  }
  combo->resize(260, combo->sizeHint().height());
  return combo;
}

class IconComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running.
    if (!QFontDatabase::families().contains(kFontAwesome)) GTEST_SKIP() << "the FontAwesome font is not installed";
  }
};

// The expected layout of one entry at one density, in pixels.
struct DensityCase {
  int dpi;
  int entryHeight;
  int glyphLeft;
  int glyphWidth;
  int textIndent;
  int glyphPixels;
};

// From 96 to 144 dpi each measure grows by 1.5, such as the height from 24 to 36. The glyph is 12
// points at both: 12 * 96 / 72 = 16 and 12 * 144 / 72 = 24 pixels.
const DensityCase kDensities[] = {{96, 24, 2, 18, 24, 16}, {144, 36, 3, 27, 36, 24}};

TEST_F(IconComboBoxTest, OrbalisEntriesShowTheFontAwesomeGlyphThenTheNameSizedByDensity) {
  for (const DensityCase& density : kDensities) {
    SCOPED_TRACE(density.dpi);
    const ScopedScreenDpi screen(density.dpi);
    const auto combo = OrbalisList({"adjust", "home", "500px"});
    // The codes of the three names above in the same order; row 1 uses codes[0].
    const char16_t codes[] = {0xF042, 0xF015, 0xF26E};
    for (int row = 1; row <= 3; ++row) {
      const QRect rect = OpenListEntryRect(*combo, row);
      ASSERT_EQ(rect.height(), density.entryHeight);
      DrawnEntry expected{rect.size(),
                          row == combo->view()->currentIndex().row(),
                          FontOfPixels(kFontAwesome, density.glyphPixels),
                          QRect(density.glyphLeft, 0, density.glyphWidth, rect.height()),
                          QString(QChar(codes[row - 1])),
                          combo->font(),
                          QRect(density.textIndent, 0, rect.width(), rect.height()),
                          combo->itemText(row)};
      const QImage shown = OpenListEntryPicture(*combo, row);
      EXPECT_EQ(shown, DrawEntryDirectly(expected, combo->palette())) << "entry " << row;
      // Two equal pictures could both lack the glyph, so its box must also hold more than 20
      // pixels that differ from the background.
      EXPECT_GT(InkPixels(shown, expected.glyphBox, combo->palette().color(QPalette::Base)), 20) << "entry " << row;
      // Another glyph would not look the same.
      expected.glyph = QString(QChar(0xF0C9));
      EXPECT_NE(shown, DrawEntryDirectly(expected, combo->palette())) << "entry " << row;
    }
  }
}

TEST_F(IconComboBoxTest, NoneEntryIsItsTextAloneAtTheNamesIndent) {
  const ScopedScreenDpi screen(96);
  const auto combo = OrbalisList({"adjust"});
  // Moves the selection off row 0, so that it is drawn on the plain background.
  combo->setCurrentIndex(1);
  const QRect rect = OpenListEntryRect(*combo, 0);
  const DrawnEntry expected{rect.size(),
                            false,
                            {},
                            {},
                            {},
                            combo->font(),
                            QRect(24, 0, rect.width(), rect.height()),
                            QStringLiteral("(none)")};
  const QImage shown = OpenListEntryPicture(*combo, 0);
  EXPECT_EQ(shown, DrawEntryDirectly(expected, combo->palette()));
  // The 24 pixels before the text stay empty: the entry keeps the indent of the names but has no
  // glyph.
  EXPECT_EQ(InkPixels(shown, QRect(0, 0, 24, rect.height()), combo->palette().color(QPalette::Base)), 0);
}

TEST_F(IconComboBoxTest, AnIconTheFamilyLacksShowsAnEmptyGlyphBoxAndItsName) {
  const ScopedScreenDpi screen(96);
  const auto combo = OrbalisList({"no-such-icon"});
  EXPECT_EQ(combo->GlyphOfEntry(1), QString());
  const QRect rect = OpenListEntryRect(*combo, 1);
  const QImage shown = OpenListEntryPicture(*combo, 1);
  // The background depends on whether the open list highlights this row; with the wrong colour the
  // whole box would count as ink.
  const QColor background =
      combo->palette().color(combo->view()->currentIndex().row() == 1 ? QPalette::Highlight : QPalette::Base);
  EXPECT_EQ(InkPixels(shown, QRect(0, 0, 24, rect.height()), background), 0);
  EXPECT_GT(InkPixels(shown, QRect(24, 0, rect.width() - 24, rect.height()), background), 0);
}

TEST_F(IconComboBoxTest, VarnethEntriesAreEighteenHighWithTheTablesGlyphsByPosition) {
  for (const int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    const ScopedScreenDpi screen(dpi);
    const auto combo = VarnethList(3);
    for (int row = 0; row <= 3; ++row) {
      const QRect rect = OpenListEntryRect(*combo, row);
      // Height and boxes are the same at both densities here; only the fonts differ.
      ASSERT_EQ(rect.height(), 18);
      const QString glyph =
          row == 0 ? QString() : QString(QChar(static_cast<char16_t>(FontAwesomeIconTable[row - 1].code)));
      // Ten points are 10 * 96 / 72 = 13.3, so 13 pixels, at 96 dpi and 10 * 144 / 72 = 20 at 144.
      const DrawnEntry expected{rect.size(),
                                row == combo->view()->currentIndex().row(),
                                FontOfPixels(kFontAwesome, dpi == 96 ? 13 : 20),  // 10 points
                                QRect(2, 0, 14, 14),
                                glyph,
                                combo->font(),
                                QRect(20, 0, rect.width(), rect.height()),
                                combo->itemText(row)};
      EXPECT_EQ(OpenListEntryPicture(*combo, row), DrawEntryDirectly(expected, combo->palette())) << "entry " << row;
    }
  }
}

TEST_F(IconComboBoxTest, VarnethEntriesPastTheTableShowNoGlyph) {
  // The list has "(None)", a row for each table entry and one more. With a table of n entries, row
  // n shows the last glyph of the table and row n + 1, added by hand, has none.
  const auto combo = VarnethList(static_cast<int>(FontAwesomeIconTable.size()));
  combo->addItem(QStringLiteral("added by hand"));
  EXPECT_EQ(combo->GlyphOfEntry(static_cast<int>(FontAwesomeIconTable.size())), QString(QChar(0xF166)));
  EXPECT_EQ(combo->GlyphOfEntry(combo->count() - 1), QString());
  EXPECT_EQ(combo->GlyphOfEntry(0), QString());
}

TEST_F(IconComboBoxTest, SelectionFieldShowsTheChosenEntrySelectedWhileTheListHasFocus) {
  const ScopedScreenDpi screen(96);
  QWidget dialog;
  auto* other = new QLineEdit(&dialog);
  // The dialog is the parent of both widgets and deletes them.
  auto* combo = new CIconComboBox(std::make_unique<orbalis::CIconListGlyphs>(), &dialog);
  combo->SetFamily(u"Font Awesome");
  combo->addItems({"(none)", "adjust", "home"});
  combo->setCurrentIndex(2);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(other);
  layout->addWidget(combo);
  dialog.resize(260, dialog.sizeHint().height());
  dialog.show();
  // A widget gets the keyboard focus only in the active window.
  QApplication::setActiveWindow(&dialog);
  QStyleOptionComboBox option;
  option.initFrom(combo);
  // The style decides where the field lies inside the frame and the arrow, so the rectangle is
  // asked for and not computed here.
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  ASSERT_LE(field.height(), 24);
  // The same entry is grabbed twice, first with the focus in the line edit and then in the list;
  // only the selected look may change.
  for (QWidget* focused : {static_cast<QWidget*>(other), static_cast<QWidget*>(combo)}) {
    focused->setFocus();
    // Lets the focus change and the repaint happen before the field is grabbed.
    QApplication::processEvents();
    ASSERT_TRUE(focused->hasFocus());
    const DrawnEntry expected{field.size(),
                              focused == combo,
                              FontOfPixels(kFontAwesome, 16),
                              QRect(2, 0, 18, field.height()),
                              QString(QChar(0xF015)),
                              combo->font(),
                              QRect(24, 0, field.width(), field.height()),
                              QStringLiteral("home")};
    // QImage compares the format as well as the pixels, so the grab is converted first.
    const QImage shown = combo->grab(field).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, DrawEntryDirectly(expected, combo->palette())) << (focused == combo ? "focused" : "not focused");
  }
}

}  // namespace
