/*
 * Checks that clipboard calls report failure when no Qt application object exists; the first
 * assertion stops the test if one does.
 */
#include "platform/CClipboard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(QtClipboardTest, WithoutAGuiApplicationTheClipboardCannotBeReached) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  const std::vector<std::uint8_t> bytes{0x00, 0x00};
  CClipboard& clipboard = CClipboard::System();
  EXPECT_FALSE(clipboard.SetData(u"ZELVORA_MENU_DATA", bytes));
  EXPECT_FALSE(clipboard.IsFormatAvailable(u"ZELVORA_MENU_DATA"));
  EXPECT_FALSE(clipboard.GetData(u"ZELVORA_MENU_DATA").has_value());
}
