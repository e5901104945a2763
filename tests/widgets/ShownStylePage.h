#pragma once
// A Style page in a sheet of its own, shown as the host shows it, with what a test does to its
// controls as a user does it: entries picked from the open list, numbers typed, arrows clicked.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/CPropertySheet.h"
#include "framework/ui/CSpinButtonCtrl.h"

// Opens the list and clicks the entry with the text; false when the list has none.
inline bool PickEntry(QComboBox& box, const QString& text) {
  const int row = box.findText(text, Qt::MatchExactly);
  if (row < 0) return false;
  box.showPopup();
  QAbstractItemView* view = box.view();
  const QModelIndex index = view->model()->index(row, box.modelColumn(), view->rootIndex());
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
  return true;
}

// Opens the picker's palette and picks the cell with the mouse; false when no palette opened.
inline bool PickColorCell(CColorPicker& picker, int cell) {
  QTest::mouseClick(&picker, Qt::LeftButton);
  CColorPopup* popup = picker.Popup();
  if (popup == nullptr) return false;
  const RECT rect = popup->Layout().ElementRect(cell);
  const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  QTest::mouseMove(popup, QPoint(rect.left + 1, rect.top + 1));
  QTest::mouseMove(popup, centre);
  QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, centre);
  return true;
}

// Replaces the field's text with what the user types.
inline void TypeInto(QLineEdit& field, const QString& text) {
  field.setFocus(Qt::TabFocusReason);
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Delete);
  QTest::keyClicks(&field, text);
}

template <typename Page>
class ShownStylePage {
 public:
  template <typename Fill>
  explicit ShownStylePage(Fill fill) {
    fill(page);
    sheet.AddPage(&page);
    sheet.show();
  }

  QComboBox& List(int id) { return *page.template GetDlgItemAs<QComboBox>(id); }
  QLineEdit& Edit(int id) { return *page.template GetDlgItemAs<QLineEdit>(id); }
  CSpinButtonCtrl& Arrows(int id) { return *page.template GetDlgItemAs<CSpinButtonCtrl>(id); }
  // True when the sheet accepted and closed.
  bool PressOk() {
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    return !sheet.isVisible();
  }

  Page page;
  CPropertySheet sheet{CString(u"Style")};
};
