/*
 * Checks the message for a manual that could not be opened. Whether the file exists is decided
 * first, and the desktop's answer changes the wording for an existing file alone. The texts name
 * the full path, so the user can find the file by hand.
 */
#include "framework/ui/rules/ManualNotShown.h"

#include <gtest/gtest.h>

TEST(ManualNotShownTest, SaysWhyAndWhereTheManualIs) {
  const CString manual(u"/opt/zelvora/plugins/Orbalis.pdf");
  struct Case {
    bool exists;
    DesktopOpenResult result;
    const char16_t* text;
  };
  const Case cases[] = {
      {true, DesktopOpenResult::kFailed,
       u"No program on this computer opened the manual.\n\nThe manual is the PDF file\n"
       u"/opt/zelvora/plugins/Orbalis.pdf\n\nOpen it with a PDF viewer."},
      {true, DesktopOpenResult::kNotStarted,
       u"The desktop could not be asked to open the manual.\n\nThe manual is the PDF file\n"
       u"/opt/zelvora/plugins/Orbalis.pdf\n\nOpen it with a PDF viewer."},
      // A manual that is not there cannot be opened some other way either.
      {false, DesktopOpenResult::kFailed,
       u"The manual cannot be shown: there is no file\n/opt/zelvora/plugins/Orbalis.pdf"},
      {false, DesktopOpenResult::kNotStarted,
       u"The manual cannot be shown: there is no file\n/opt/zelvora/plugins/Orbalis.pdf"},
  };
  for (const Case& c : cases) {
    // A failure prints the result and the exists flag as two adjoining numbers.
    EXPECT_EQ(ManualNotShown(manual, c.exists, c.result), CString(c.text)) << static_cast<int>(c.result) << c.exists;
  }
}
