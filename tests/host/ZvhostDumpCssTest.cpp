/*
 * Saves an extension object to a record file, has a separate zvhost process print the style sheet
 * for that record, and requires the output to equal what the same object returns from GetCSS in
 * this process. The record is written before the folders are set on the object, so zvhost learns
 * them from its command line alone. Each test first asserts that the expected sheet holds icon
 * text, because two equal sheets without icons would prove nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/RecordArchive.h"

// The whole Orbalis style sheet through zvhost: the icon font folders reach the object as the
// host hands them over, with their trailing separator, whether or not the command line has one.

namespace {

const std::string kFontAwesomeFolder = "/usr/share/fonts-font-awesome/fonts";

std::string WriteRecord(orbalis::CZelvoraExtension& extension, const ScratchFolder& folder) {
  const std::string record = folder / "menu.rec";
  StoreRecordFile(extension, record);
  return record;
}

// Adds the separator itself, so callers pass the library folder without one.
std::string DirectSheet(orbalis::CZelvoraExtension& extension, const std::string& library) {
  extension.SetFontLibraryFolder(CString::FromUtf8(library + "/"), CString::FromUtf8(kFontAwesomeFolder + "/"));
  return extension.GetCSS().ToUtf8();
}

TEST(ZvhostDumpCssTest, GlyphsOfALibraryFamilyComeFromItsMapFile) {
  const ScratchFolder folder;
  const std::string library = folder / "library";
  std::filesystem::create_directories(library + "/Line Icons");
  // The map gives the name "star" the code e000. The menu item below asks for "star", so the sheet
  // must contain the content value \e000.
  WriteBytes(library + "/Line Icons/icons.json", R"({"icons": {"e000": {"name": "star"}}})");
  orbalis::CZelvoraExtension extension;
  extension.iconFontFamily = u"Line Icons";
  CMenuItem item;
  item.m_strText = u"Stars";
  item.m_strIcon = u"star";
  extension.menuItems = {item};
  const std::string record = WriteRecord(extension, folder);
  const std::string expected = DirectSheet(extension, library);
  ASSERT_NE(expected.find("   content: \"\\e000\";\r\n"), std::string::npos);

  for (const std::string& given : {library, library + "/"}) {
    const ZvhostResult result = RunZvhostProcess(
        {"dump", "orbalis", "--record", record, "--font-library", given, "--font-awesome", kFontAwesomeFolder, "css"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, expected) << given;
  }
}

TEST(ZvhostDumpCssTest, InlineSvgIconsAreOutlinesOfTheFontAwesomeFont) {
  const ScratchFolder folder;
  std::filesystem::create_directories(folder.Path() / "library");
  orbalis::CZelvoraExtension extension;
  extension.publishIconsAsSvg = TRUE;
  const std::string record = WriteRecord(extension, folder);
  const std::string expected = DirectSheet(extension, folder / "library");
  // %3C is the percent-encoded "<", so this finds an SVG path element whose outline begins with a
  // move command.
  ASSERT_NE(expected.find("%3Cpath d='M"), std::string::npos);

  for (const std::string& given : {kFontAwesomeFolder, kFontAwesomeFolder + "/"}) {
    const ZvhostResult result = RunZvhostProcess(
        {"dump", "orbalis", "--record", record, "--font-library", folder / "library", "--font-awesome", given, "css"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, expected) << given;
  }
}

}  // namespace
