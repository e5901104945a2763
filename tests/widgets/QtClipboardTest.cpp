/*
 * Checks that bytes stored on the system clipboard under a format name come back unchanged, and
 * are gone once other content replaces them.
 */
#include "platform/CClipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

TEST(QtClipboardTest, HoldsTheBytesUnderTheFormatNameUntilReplaced) {
  CClipboard& clipboard = CClipboard::System();
  // Zero bytes inside the data would expose a copy that stops at the first zero.
  const std::vector<std::uint8_t> bytes{0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0x7F};
  ASSERT_TRUE(clipboard.SetData(u"ZELVORA_MENU_DATA", bytes));
  EXPECT_TRUE(clipboard.IsFormatAvailable(u"ZELVORA_MENU_DATA"));
  EXPECT_EQ(clipboard.GetData(u"ZELVORA_MENU_DATA"), bytes);
  EXPECT_FALSE(clipboard.IsFormatAvailable(u"OTHER_FORMAT"));
  EXPECT_FALSE(clipboard.GetData(u"OTHER_FORMAT").has_value());

  // Whatever another program copies replaces the menu.
  QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
  EXPECT_FALSE(clipboard.IsFormatAvailable(u"ZELVORA_MENU_DATA"));
  EXPECT_FALSE(clipboard.GetData(u"ZELVORA_MENU_DATA").has_value());
}
