/*
 * Checks which family names CFontCombobox offers, in what order, and how an owner-drawn entry
 * looks. The expected names are worked out at run time from QFontDatabase and the shared listing
 * rules, so the results follow the fonts of the machine. Both sides are compared by names without
 * foundry, as Names reads them from the box and InstalledFamilies from the database.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "framework/ui/CFontCombobox.h"
#include "framework/ui/rules/FontListing.h"
#include "framework/ui/rules/WebSafeFamilies.h"
#include "platform/qt/QtConversions.h"
#include "tests/widgets/ComboEntryPictures.h"
#include "tests/widgets/ScopedScreenDpi.h"

namespace {

QStringList Names(const QComboBox& combo) {
  QStringList names;
  for (int i = 0; i < combo.count(); ++i) names.append(combo.itemText(i));
  return names;
}

bool IsWebSafeName(const QString& name) {
  for (const WebSafeFamily& family : WebSafeFamilies) {
    // The size goes along with the pointer, so the conversion does not depend on a terminating
    // zero.
    if (name == QString::fromUtf16(family.name.data(), static_cast<qsizetype>(family.name.size()))) return true;
  }
  return false;
}

// The installed families by their names without foundry.
QSet<QString> InstalledFamilies() {
  // A set, since "Foo [A]" and "Foo [B]" become the same name once the foundry is cut off.
  QSet<QString> families;
  for (const QString& family : QFontDatabase::families())
    families.insert(ToQString(FamilyWithoutFoundry(FromQString(family))));
  return families;
}

TEST(FontComboboxTest, OffersTheWebSafeNamesThatLiberationFontsStandInFor) {
  const QSet<QString> installed = InstalledFamilies();
  if (!installed.contains("Liberation Sans")) GTEST_SKIP() << "fonts-liberation is not installed";
  const CFontCombobox combo;
  const QStringList names = Names(combo);
  for (const char* name : {"Arial", "Times New Roman", "Courier New", "Liberation Sans", "DejaVu Sans"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
  // The system draws Verdana in a family of other metrics: no stand-in, so not offered.
  if (!installed.contains("Verdana")) {
    // Checked only where Verdana is missing, because an installed Verdana is rightly listed.
    EXPECT_FALSE(names.contains("Verdana"));
  }
  // The Style pages select the default font by its beginning, without regard to case.
  EXPECT_EQ(combo.itemText(combo.findText("arial", Qt::MatchStartsWith)), "Arial");
}

TEST(FontComboboxTest, ListsEachTextFamilyOnceInOrderAndNeverASymbolOrVerticalFace) {
  const CFontCombobox combo;
  const QStringList names = Names(combo);
  // An empty list would pass the loop over the names below without checking anything.
  ASSERT_FALSE(names.isEmpty());
  const QSet<QString> installed = InstalledFamilies();
  QSet<QString> symbolFamilies;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) {
      symbolFamilies.insert(ToQString(FamilyWithoutFoundry(FromQString(family))));
    }
  }
  // Shows that the symbol families were really found; with an empty set the check in the loop
  // would prove nothing.
  ASSERT_TRUE(symbolFamilies.contains("FontAwesome")) << "fonts-font-awesome is a symbol font the list must leave out";
  for (const QString& name : names) {
    EXPECT_FALSE(name.startsWith(u'@')) << name.toStdString();
    EXPECT_FALSE(symbolFamilies.contains(name)) << name.toStdString();
    // A closing bracket at the end would be a foundry left in the name, as in "Foo [A]".
    EXPECT_FALSE(name.endsWith(u']')) << name.toStdString();
    EXPECT_TRUE(installed.contains(name) || IsWebSafeName(name)) << name.toStdString();
  }
  for (const char* alias : {"Sans Serif", "Serif", "Monospace"}) EXPECT_FALSE(names.contains(alias)) << alias;
  // The set drops duplicates, so the sizes agree only if each name is listed once.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return ComesFirstInFontList(FromQString(a), FromQString(b));
  }));
}

TEST(FontComboboxTest, OwnerDrawnEntriesShowEachNameInItsOwnFaceAtNinePoints) {
  const QSet<QString> installed = InstalledFamilies();
  if (!installed.contains("Liberation Serif")) GTEST_SKIP() << "fonts-liberation is not installed";
  for (const int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    const ScopedScreenDpi screen(dpi);
    CFontCombobox combo(nullptr, CFontCombobox::Drawing::OwnerDrawn);
    combo.resize(260, combo.sizeHint().height());
    const int row = combo.findText("Liberation Serif");
    ASSERT_GE(row, 0);
    // Makes another entry current, so that the tested row is drawn unselected, as the expected
    // picture has it.
    combo.setCurrentIndex(row == 0 ? 1 : 0);
    const QRect rect = OpenListEntryRect(combo, row);
    EXPECT_EQ(rect.height(), 14);
    // Nine points are 9 * 96 / 72 = 12 pixels at 96 dpi and 9 * 144 / 72 = 18 at 144, while the
    // entry stays 14 pixels high at both.
    const DrawnEntry expected{rect.size(),
                              false,
                              {},
                              {},
                              {},
                              FontOfPixels("Liberation Serif", dpi == 96 ? 12 : 18),
                              QRect(QPoint(0, 0), rect.size()),
                              "Liberation Serif"};
    EXPECT_EQ(OpenListEntryPicture(combo, row), DrawEntryDirectly(expected, combo.palette()));
  }
}

}  // namespace
