#pragma once
// A whole menu on the clipboard: the archive of an array of clipboard items (no expansion
// flags, no header), under a format that both plug-ins know by its name.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/CMenuItem.h"

inline constexpr char16_t kMenuClipboardFormat[] = u"ZELVORA_MENU_DATA";

// The bytes of the menu: a count, then each top-level item's clipboard record.
std::vector<std::uint8_t> EncodeMenuClipboardPayload(const std::vector<CMenuItem>& items);

// The menu the bytes hold, every item expanded; reading stops at the end of the array, so
// bytes after it do not matter. None when the bytes cannot be read: they end early, a count
// or length does not fit what follows, or the items nest deeper than a record may.
std::optional<std::vector<CMenuItem>> DecodeMenuClipboardPayload(std::span<const std::uint8_t> bytes);
