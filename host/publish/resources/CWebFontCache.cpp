/*
 * Keeps finished web fonts as files, each named by the hash of a key text that describes the font
 * file and the making. FontOf builds the key, asks Find for an entry, and on a miss runs the maker
 * and hands the result to Keep, which writes the entry and then prunes the folder. An entry is the
 * mark, a line with key size, font size and font checksum, then the key and the font; Keep and
 * Find must agree on that layout.
 */
#include "host/publish/resources/CWebFontCache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// Find treats a file that starts with anything else as a miss, so a change of the entry layout
// needs a new mark here.
constexpr std::string_view kEntryMark = "zvhost web font 1\n";
constexpr std::string_view kEntryExtension = ".entry";

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Pads to 16 digits, since to_chars writes no leading zeros: 255 becomes "00000000000000ff".
std::string Hex(std::uint64_t value) {
  char text[17];
  const auto [end, error] = std::to_chars(text, text + 16, value, 16);
  std::string hex(text, end);
  return std::string(16 - hex.size(), '0') + hex;
}

// Everything the entry stands for: which file, as it stands now, and what is made of it.
std::string KeyOf(const fs::path& font, const FileStamp& stamp, std::string_view making) {
  // Made absolute and normalized, so that the same file reached from another working directory or
  // through ".." gives the same key.
  std::string key = "font " + fs::absolute(font).lexically_normal().string() + "\n";
  key += "size " + std::to_string(stamp.size) + "\n";
  key += "modified " + std::to_string(stamp.modified.time_since_epoch().count()) + "\n";
  key += "device " + std::to_string(stamp.device) + "\n";
  key += "inode " + std::to_string(stamp.inode) + "\n";
  key += "making ";
  key += making;
  return key + "\n";
}

// Takes the number (in that base) that ends at `end` off the front of the text.
bool TakeNumber(std::string_view& text, int base, char end, std::uint64_t& number) {
  // The end character is required and taken too: "12 34 " read in base 10 up to a space gives 12
  // and leaves "34 ". On failure the text is left as it was.
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (error != std::errc() || stop == text.data() + text.size() || *stop != end) return false;
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()) + 1);
  return true;
}

// Needs at least four bytes; IsWholeWoff2 checks the size before it calls this. The bytes 00 00 13
// 88 give 5000.
std::uint32_t BigEndian32(std::string_view bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

// A whole WOFF2 file: its signature, and the length its header gives.
bool IsWholeWoff2(std::string_view font) {
  return font.size() >= 12 && font.substr(0, 4) == "wOF2" && BigEndian32(font.substr(8, 4)) == font.size();
}

}  // namespace

CWebFontCache::CWebFontCache(fs::path folder) : folder_(std::move(folder)) {}

CWebFontCache CWebFontCache::OfUser() {
  fs::path base;
  // An empty or relative value is passed over, and HOME is tried next.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && fs::path(cache).is_absolute()) {
    base = cache;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && fs::path(home).is_absolute()) {
    base = fs::path(home) / ".cache";
  } else {
    return CWebFontCache();
  }
  return CWebFontCache(base / "zvhost" / "web-fonts");
}

std::string CWebFontCache::FontOf(const fs::path& font, std::string_view making, const Maker& make) const {
  const std::optional<FileStamp> stamp = RegularFileStamp(FromPath(font));
  const bool cached = folder_ && stamp && IsSettled(*stamp);
  std::string key;
  fs::path entry;
  if (cached) {
    key = KeyOf(font, *stamp, making);
    entry = *folder_ / (Hex(Fnv1a(key)) + std::string(kEntryExtension));
    if (std::optional<std::string> found = Find(entry, key)) return std::move(*found);
  }
  // An exception from reading or making leaves here before Keep, so no entry is written for a
  // failed font.
  std::string made = make(ReadWholeFile(font));
  // Only a font made of the very file the key names is kept.
  if (cached && RegularFileStamp(FromPath(font)) == stamp) Keep(entry, key, made);
  return made;
}

std::optional<std::string> CWebFontCache::Find(const fs::path& entry, std::string_view key) const {
  std::string bytes;
  if (!ReadRegularFile(FromPath(entry), kLargestInputFile, bytes)) return std::nullopt;
  std::string_view rest = bytes;
  if (!rest.starts_with(kEntryMark)) return std::nullopt;
  rest.remove_prefix(kEntryMark.size());
  std::uint64_t keySize = 0;
  std::uint64_t fontSize = 0;
  std::uint64_t checksum = 0;
  if (!TakeNumber(rest, 10, ' ', keySize) || !TakeNumber(rest, 10, ' ', fontSize) ||
      !TakeNumber(rest, 16, '\n', checksum)) {
    return std::nullopt;
  }
  // The first test keeps the subtraction from wrapping below zero when a damaged entry claims a
  // key longer than what is left. The sizes must then match exactly, so a cut-off or overlong
  // entry is a miss.
  if (keySize > rest.size() || rest.size() - keySize != fontSize) return std::nullopt;
  // The file name is only a hash of the key, so two keys could share one; comparing the whole key
  // turns that into a miss.
  if (rest.substr(0, keySize) != key) return std::nullopt;
  const std::string_view font = rest.substr(keySize);
  if (Fnv1a(font) != checksum || !IsWholeWoff2(font)) return std::nullopt;
  // Marked as used now, so that pruning removes the entries used longest ago.
  utimensat(AT_FDCWD, entry.c_str(), nullptr, 0);
  return std::string(font);
}

void CWebFontCache::Keep(const fs::path& entry, std::string_view key, std::string_view font) const {
  std::error_code error;
  fs::create_directories(*folder_, error);
  if (error) return;
  std::string bytes(kEntryMark);
  bytes += std::to_string(key.size()) + " " + std::to_string(font.size()) + " " + Hex(Fnv1a(font)) + "\n";
  bytes += key;
  bytes += font;
  // A failed write is dropped, because FontOf already holds the font and can still return it.
  try {
    ReplaceWholeFile(entry, bytes);
  } catch (const CHostError&) {
    return;
  }
  Prune();
}

void CWebFontCache::Prune() const {
  std::vector<std::pair<fs::file_time_type, fs::path>> entries;
  std::error_code error;
  // The error-code forms end the loop on an unreadable folder instead of throwing out of a publish
  // that has its font.
  for (fs::directory_iterator file(*folder_, error), end; !error && file != end; file.increment(error)) {
    if (file->path().extension() != kEntryExtension) continue;
    std::error_code timeError;
    const fs::file_time_type used = file->last_write_time(timeError);
    if (!timeError) entries.emplace_back(used, file->path());
  }
  if (entries.size() <= kKeptEntries) return;
  // Newest first, so the entries from index kKeptEntries on are the ones to go: of 33 entries,
  // only the oldest is removed.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = kKeptEntries; i < entries.size(); ++i) fs::remove(entries[i].second, error);
}
