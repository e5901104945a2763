// What the dialogs ask of the window manager's frame: only a dialog that resizes offers to
// maximise, and the others keep the size they open with. (Some window managers draw a maximise
// button on every window whatever it asks; it then does nothing on a window of fixed size.)

#include <gtest/gtest.h>

#include <QDialog>

#include "framework/ui/CAddChildItemDlg.h"
#include "framework/ui/CPropertiesDlg.h"
#include "framework/ui/CPropertySheet.h"
#include "framework/ui/CSelectPageDlg.h"

namespace {

bool OffersToMaximise(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint); }

bool KeepsItsSize(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

}  // namespace

TEST(DialogFrameTest, TheSheetAndTheItemDialogKeepTheirSizeAndOfferNeitherMaximiseNorMinimise) {
  CPropertiesDlg page;
  CPropertySheet sheet(CString(u"Varneth"));
  sheet.AddPage(&page);
  sheet.show();
  CAddChildItemDlg item;
  item.show();
  for (QDialog* dialog : {static_cast<QDialog*>(&sheet), static_cast<QDialog*>(&item)}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    EXPECT_TRUE(KeepsItsSize(*dialog));
    EXPECT_FALSE(OffersToMaximise(*dialog));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  }
}

TEST(DialogFrameTest, SelectPageResizesAndOffersToMaximise) {
  CSelectPageDlg dialog(CTreeIconSizing::kFixed);
  dialog.show();
  EXPECT_FALSE(KeepsItsSize(dialog));
  EXPECT_TRUE(OffersToMaximise(dialog));
}
