#pragma once
// The desktop's clipboard as the plug-ins use it: one block of bytes under a format named by
// text, which programs that know the name can read.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class CClipboard {
 public:
  virtual ~CClipboard() = default;

  // True when the clipboard currently offers the format.
  virtual bool IsFormatAvailable(std::u16string_view format) = 0;
  // Replaces the clipboard's content by the bytes under the format; false when the clipboard
  // cannot be reached or does not hold them afterwards.
  virtual bool SetData(std::u16string_view format, std::span<const std::uint8_t> bytes) = 0;
  // The bytes under the format; none when the format is not offered or the clipboard cannot
  // be reached.
  virtual std::optional<std::vector<std::uint8_t>> GetData(std::u16string_view format) = 0;

  // The desktop's clipboard; it is reached only while a GUI application runs.
  static CClipboard& System();
};
