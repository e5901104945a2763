#include "framework/MenuClipboardPayload.h"

#include "framework/CMenuBarItem.h"

std::vector<std::uint8_t> EncodeMenuClipboardPayload(const std::vector<CMenuItem>& items) {
  CMenuBarItemArray clipboardItems;
  clipboardItems.reserve(items.size());
  for (const CMenuItem& item : items) clipboardItems.emplace_back(item);
  CArchive archive;
  SerializeMenuBarItems(archive, clipboardItems);
  return archive.GetBuffer();
}

std::optional<std::vector<CMenuItem>> DecodeMenuClipboardPayload(std::span<const std::uint8_t> bytes) {
  CMenuBarItemArray clipboardItems;
  try {
    CArchive archive = CArchive::Borrowing(bytes);
    SerializeMenuBarItems(archive, clipboardItems);
  } catch (const CArchiveException&) {
    return std::nullopt;
  }
  std::vector<CMenuItem> items;
  items.reserve(clipboardItems.size());
  for (const CMenuBarItem& item : clipboardItems) items.push_back(item.ToMenuItem());
  return items;
}
