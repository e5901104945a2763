// The cache of the web fonts zvhost makes: a font taken from it is byte for byte the font made
// without it, and a changed font file, other characters or a damaged entry make the font afresh.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "host/publish/resources/CCharacterSet.h"
#include "host/publish/resources/CWebFontCache.h"
#include "host/publish/resources/WebFontFile.h"

namespace {

namespace fs = std::filesystem;

// Debian's fonts-dejavu-core: two fonts of the same family, of other bytes.
const fs::path kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const fs::path kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A font file of the test's own, as old as an installed font: a file changed within the step of
// its file system's clock is not cached.
fs::path SettledCopy(const fs::path& font, const fs::path& copy) {
  fs::copy_file(font, copy, fs::copy_options::overwrite_existing);
  fs::last_write_time(copy, fs::file_time_type::clock::now() - std::chrono::hours(1));
  return copy;
}

CCharacterSet CharactersOf(std::u16string_view html) {
  CCharacterSet characters;
  characters.AddHtml(html);
  return characters;
}

std::vector<fs::path> EntriesIn(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    entries.push_back(file->path());
  }
  return entries;
}

class WebFontCacheTest : public testing::Test {
 protected:
  fs::path CacheFolder() const { return scratch_.Path() / "cache"; }
  CWebFontCache Cache() const { return CWebFontCache(CacheFolder()); }

  // The font as publishing makes it, with the test's cache or without any.
  std::string Published(const fs::path& font, std::u16string_view html, const CWebFontCache& cache) const {
    return WebFontBytes(font, WebFontFileOf(font), CharactersOf(html), cache);
  }
  std::string Uncached(const fs::path& font, std::u16string_view html) const {
    return Published(font, html, CWebFontCache());
  }

  // The font as the cache gives it, counting how often it had to be made.
  std::string Counted(const fs::path& font, const std::string& making, int& made) const {
    return Cache().FontOf(font, making, [&](const std::string&) {
      ++made;
      return Published(kDejaVuSans, u"Made " + std::u16string(making.begin(), making.end()), CWebFontCache());
    });
  }

  ScratchFolder scratch_;
};

TEST_F(WebFontCacheTest, ACachedFontIsByteForByteTheFontMadeWithoutTheCache) {
  const fs::path font = SettledCopy(kDejaVuSans, scratch_.Path() / "Caption.ttf");
  const std::string uncached = Uncached(font, u"Über Ω");
  const std::string cold = Published(font, u"Über Ω", Cache());
  ASSERT_EQ(EntriesIn(CacheFolder()).size(), 1u);
  const std::string warm = Published(font, u"Über Ω", Cache());
  EXPECT_TRUE(cold == uncached);
  EXPECT_TRUE(warm == uncached);
  EXPECT_EQ(EntriesIn(CacheFolder()).size(), 1u);
}

TEST_F(WebFontCacheTest, AWarmCacheDoesNotMakeTheFontAgain) {
  const fs::path font = SettledCopy(kDejaVuSans, scratch_.Path() / "Caption.ttf");
  int made = 0;
  const std::string first = Counted(font, "a", made);
  EXPECT_EQ(Counted(font, "a", made), first);
  EXPECT_EQ(made, 1);
}

TEST_F(WebFontCacheTest, OtherCharactersMakeANewFont) {
  const fs::path font = SettledCopy(kDejaVuSans, scratch_.Path() / "Caption.ttf");
  Published(font, u"Über", Cache());
  const std::string other = Published(font, u"Über Ω", Cache());
  EXPECT_TRUE(other == Uncached(font, u"Über Ω"));
  EXPECT_EQ(EntriesIn(CacheFolder()).size(), 2u);
  // The first is still there for the first characters.
  EXPECT_TRUE(Published(font, u"Über", Cache()) == Uncached(font, u"Über"));
}

TEST_F(WebFontCacheTest, AChangedFontFileMakesANewFont) {
  const fs::path font = scratch_.Path() / "Caption.ttf";
  SettledCopy(kDejaVuSans, font);
  Published(font, u"Über", Cache());

  // Other bytes written over it, in place: its size and time change.
  SettledCopy(kDejaVuSansBold, font);
  EXPECT_TRUE(Published(font, u"Über", Cache()) == Uncached(font, u"Über"));

  // Another file renamed over it with the very same size and time: only its inode tells.
  const fs::path same = SettledCopy(kDejaVuSansBold, scratch_.Path() / "Same.ttf");
  fs::last_write_time(same, fs::last_write_time(font));
  int made = 0;
  Counted(font, "b", made);
  fs::rename(same, font);
  Counted(font, "b", made);
  EXPECT_EQ(made, 2);
}

TEST_F(WebFontCacheTest, AFontFileChangedJustNowIsNeitherTakenFromTheCacheNorKept) {
  const fs::path font = scratch_.Path() / "Caption.ttf";
  fs::copy_file(kDejaVuSans, font);
  int made = 0;
  Counted(font, "c", made);
  Counted(font, "c", made);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(EntriesIn(CacheFolder()).empty());
}

// Each entry damaged a way a crash, a full disk or another program could leave it.
TEST_F(WebFontCacheTest, ADamagedEntryIsNotTrusted) {
  const fs::path font = SettledCopy(kDejaVuSans, scratch_.Path() / "Caption.ttf");
  const std::string expected = Uncached(font, u"Über");
  Published(font, u"Über", Cache());
  const std::vector<fs::path> entries = EntriesIn(CacheFolder());
  ASSERT_EQ(entries.size(), 1u);
  const std::string entry = ReadBytes(entries[0]);
  const std::size_t fontStart = entry.find("wOF2");
  ASSERT_NE(fontStart, std::string::npos);
  const auto changedAt = [&](std::size_t at) {
    std::string bytes = entry;
    bytes[at] ^= 0x20;
    return bytes;
  };
  const std::string damaged[] = {
      entry.substr(0, entry.size() - 1),                                         // cut short
      entry + "x",                                                               // grown
      changedAt(fontStart + 200),                                                // a byte of the font
      changedAt(entry.find("inode")),                                            // the key
      changedAt(0),                                                              // the mark
      entry.substr(0, fontStart) + std::string(entry.size() - fontStart, '\0'),  // zeros
      "",
  };
  for (const std::string& bytes : damaged) {
    WriteBytes(entries[0], bytes);
    EXPECT_TRUE(Published(font, u"Über", Cache()) == expected);
    // And made whole again.
    EXPECT_EQ(ReadBytes(entries[0]), entry);
  }
}

// A cache folder that is a file, or that cannot be written, is no failure.
TEST_F(WebFontCacheTest, ACacheThatCannotBeWrittenIsNoFailure) {
  const fs::path font = SettledCopy(kDejaVuSans, scratch_.Path() / "Caption.ttf");
  const std::string expected = Uncached(font, u"Über");
  WriteBytes(scratch_.Path() / "file", "");
  EXPECT_TRUE(Published(font, u"Über", CWebFontCache(scratch_.Path() / "file" / "cache")) == expected);
  EXPECT_TRUE(Published(font, u"Über", CWebFontCache("/proc/zvhost-cache")) == expected);
}

TEST_F(WebFontCacheTest, KeepsTheEntriesUsedLast) {
  const fs::path font = SettledCopy(kDejaVuSans, scratch_.Path() / "Caption.ttf");
  int made = 0;
  const std::size_t kept = CWebFontCache::kKeptEntries;
  for (std::size_t i = 0; i <= kept; ++i) {
    Counted(font, std::to_string(i), made);
    // Each entry used after the one before, as the file system's clock tells.
    for (const fs::path& entry : EntriesIn(CacheFolder())) {
      fs::last_write_time(entry, fs::last_write_time(entry) - std::chrono::seconds(1));
    }
  }
  EXPECT_EQ(EntriesIn(CacheFolder()).size(), kept);
  Counted(font, std::to_string(kept), made);
  Counted(font, "1", made);
  EXPECT_EQ(made, static_cast<int>(kept) + 1) << "the newest entries are kept";
  Counted(font, "0", made);
  EXPECT_EQ(made, static_cast<int>(kept) + 2) << "the oldest entry is gone";
}

TEST(WebFontCacheFolderTest, IsInTheUsersCacheFolder) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const std::string savedXdg = xdg ? xdg : "";
  const std::string savedHome = home ? home : "";
  setenv("HOME", "/home/someone", 1);
  setenv("XDG_CACHE_HOME", "/var/cache/someone", 1);
  EXPECT_EQ(CWebFontCache::OfUser().Folder(), fs::path("/var/cache/someone/zvhost/web-fonts"));
  // A relative path is no cache folder: it would depend on where zvhost runs.
  setenv("XDG_CACHE_HOME", "cache", 1);
  EXPECT_EQ(CWebFontCache::OfUser().Folder(), fs::path("/home/someone/.cache/zvhost/web-fonts"));
  unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(CWebFontCache::OfUser().Folder(), fs::path("/home/someone/.cache/zvhost/web-fonts"));
  unsetenv("HOME");
  EXPECT_EQ(CWebFontCache::OfUser().Folder(), std::nullopt);
  xdg ? setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
  home ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
