/*
 * Checks that combo boxes with drawn entries are still read as text by assistive tools. Each case
 * builds a fresh list beside a label, links the two, selects an entry and then queries the
 * accessible interface for role, name, value and the entries of the list. The link has to exist
 * before the names are given out, and those before the query.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>

#include "framework/ui/AccessibleReports.h"
#include "framework/ui/CAccessibleNames.h"
#include "framework/ui/CFontCombobox.h"
#include "framework/ui/CIconComboBox.h"
#include "orbalis/icons/CIconListGlyphs.h"

namespace {

struct ListCase {
  const char* list;
  const char* label;
  const char* name;  // what a screen reader reads for the list
  // Makes a new list without a parent on each call.
  std::function<QComboBox*()> make;
  QStringList entries;  // empty: the list fills itself
  const char* chosen;
};

TEST(ComboBoxAccessibilityTest, ScreenReadersNameEachListByItsLabelAndReadTheChosenEntrysName) {
  InstallAccessibleReports();
  const ListCase cases[] = {
      {"Orbalis icons",
       "&Icon:",
       "Icon:",
       [] { return new CIconComboBox(std::make_unique<orbalis::CIconListGlyphs>()); },
       {"(none)", "adjust", "home"},
       "home"},
      {"Varneth icons", "&Icon:", "Icon:", [] { return new CIconComboBox(); }, {"(None)", "500px", "adjust"}, "adjust"},
      {"fonts",
       "Font:",
       "Font:",
       [] { return new CFontCombobox(nullptr, CFontCombobox::Drawing::OwnerDrawn); },
       {},
       "DejaVu Sans"},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.list);
    QWidget dialog;
    auto* label = new QLabel(QString::fromUtf8(c.label), &dialog);
    QComboBox* combo = c.make();
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(label);
    // The layout hands the list over to the dialog, which deletes it at the end of each round.
    layout->addWidget(combo);
    label->setBuddy(combo);
    combo->addItems(c.entries);
    combo->setCurrentIndex(combo->findText(QString::fromUtf8(c.chosen)));
    // findText gives -1 for a missing entry, for example when the font is not installed, and the
    // value check below would then mean nothing.
    ASSERT_GE(combo->currentIndex(), 0);
    CAccessibleNames::NameByLabels(dialog);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(accessible->text(QAccessible::Value), QString::fromUtf8(c.chosen));
    // The open list reads each entry by its name, whatever is drawn beside it.
    QAccessibleInterface* list = accessible->child(0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), combo->count());
    for (int i = 0; i < combo->count(); ++i) EXPECT_EQ(list->child(i)->text(QAccessible::Name), combo->itemText(i));
  }
}

}  // namespace
