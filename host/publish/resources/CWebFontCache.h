#pragma once
// The web fonts zvhost has made, kept between runs, so that a site published again with the
// same font file and the same characters does not cut down and compress its font again.
//
// An entry is found by the font file (its path, size, time of last change, device and inode)
// and by what was made of it (the characters, the subsetter's and encoder's versions and
// settings), and is taken only when it names exactly the font and the making asked for and
// its bytes are whole (their length and checksum, and a WOFF2 header of that length). A file
// whose stamp is too recent to tell a later change is neither taken from the cache nor kept in
// it. A cache that cannot be read or written is no failure: the font is then made afresh.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CWebFontCache {
 public:
  // Makes the font from the font file's bytes; throws to say the font cannot be made.
  using Maker = std::function<std::string(const std::string& fontBytes)>;

  // The most entries kept: the ones used longest ago are removed when a new one is kept.
  static constexpr std::size_t kKeptEntries = 32;

  // No cache: every font is made afresh.
  CWebFontCache() = default;
  // The entries in that folder, which is made when the first is kept.
  explicit CWebFontCache(std::filesystem::path folder);
  // The user's cache: "zvhost/web-fonts" in $XDG_CACHE_HOME, or in ~/.cache when that is not
  // set (or not an absolute path); none without either.
  static CWebFontCache OfUser();

  const std::optional<std::filesystem::path>& Folder() const { return folder_; }

  // The font made of the font file by `making` (a text that tells every input of the making
  // besides the file, and that changes when the bytes made would): from the cache when it holds
  // it, else made by `make` from the file's bytes and kept. Throws CHostError when the file
  // cannot be read, and whatever `make` throws.
  std::string FontOf(const std::filesystem::path& font, std::string_view making, const Maker& make) const;

 private:
  std::optional<std::string> Find(const std::filesystem::path& entry, std::string_view key) const;
  void Keep(const std::filesystem::path& entry, std::string_view key, std::string_view font) const;
  // Removes the entries beyond kKeptEntries, those used longest ago first.
  void Prune() const;

  std::optional<std::filesystem::path> folder_;
};
