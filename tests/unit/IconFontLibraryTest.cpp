/*
 * Checks how an icon family's display name leads to the font name used for drawing. A row of the
 * built-in table decides first, then the family name inside the first TTF file of the family's
 * folder, and failing both the display name itself. Tests that need files fill a temporary library
 * and then point the extension's fontLibraryFolder at it.
 */
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/icons/IconFamilyTable.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include "InstalledFonts.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// GoogleTest builds a new fixture for each test, so neither files nor extension settings carry
// over to the next.
class IconFontLibraryTest : public ::testing::Test {
 protected:
  const TemporaryFolder library{"zv-icons"};
  orbalis::CZelvoraExtension extension;
};

struct FamilyCase {
  const char16_t* display;
  const char16_t* font;
};

TEST_F(IconFontLibraryTest, KnownFamiliesTakeTheirNameFromTheTable) {
  const FamilyCase cases[] = {
      {u"Font Awesome", u"FontAwesome"},
      {u"Material Icons", u"Material Icons"},
      {u"Drip Icons", u"dripicons-v2"},
      {u"Font Awesome 5 Regular", u"Font Awesome 5 Free"},
      {u"Font Awesome 5 Solid", u"Font Awesome 5 Free Solid"},
      {u"Foundation Icons", u"fontcustom"},
      {u"Glyphicons Halflings", u"GLYPHICONS Halflings"},
      {u"Linea Basic Elaboration", u"linea-basic-elaboration-10"},
      {u"LineAwesome", u"LineAwesome"},
      {u"Open Iconic", u"Icons iconic"},
  };
  // A font file in the folder does not change what the table says.
  library.CopyIn(kFontAwesomeFontFile, "Open Iconic/open-iconic.ttf");
  extension.fontLibraryFolder = library.Folder();
  for (const FamilyCase& c : cases) {
    EXPECT_EQ(extension.GetFamilyName(c.display), CString(c.font)) << CString(c.display).ToUtf8();
  }
  // Pins the number of rows and the last one, so a change to the table has to be matched here.
  EXPECT_EQ(IconFamilyTable.size(), 21u);
  EXPECT_EQ(IconFamilyTable.back().displayName, u"Open Iconic");
}

TEST_F(IconFontLibraryTest, OtherFamiliesAreNamedByTheirFontFile) {
  // Table rows match case-sensitively, so the lower-case name goes on to the font file.
  library.CopyIn(kFontAwesomeFontFile, "open iconic/icons.ttf");
  extension.fontLibraryFolder = library.Folder();
  // The copied file names itself "FontAwesome", which shows that the answer came from the file and
  // not from the folder's name.
  EXPECT_EQ(extension.GetFamilyName(u"open iconic"), CString(u"FontAwesome"));
}

TEST_F(IconFontLibraryTest, FamilyWithoutReadableFontKeepsItsDisplayName) {
  library.Write("Scribbles/not-a-font.ttf", "plain text");
  extension.fontLibraryFolder = library.Folder();
  // The file has the right extension but no font inside, so reading its name fails and the display
  // name is used. The next family has no folder at all and ends the same way.
  EXPECT_EQ(extension.GetFamilyName(u"Scribbles"), CString(u"Scribbles"));
  EXPECT_EQ(extension.GetFamilyName(u"Nowhere"), CString(u"Nowhere"));
}

TEST_F(IconFontLibraryTest, FontFileIsTheFirstTtfFileNotAFolder) {
  library.AddFolder("Shapes/folder.ttf");
  library.Write("Shapes/shapes.TTF", "font");
  library.Write("Shapes/readme.txt", "text");
  extension.fontLibraryFolder = library.Folder();
  // The folder named like a font is passed over, and the extension matches in capitals too.
  EXPECT_EQ(extension.GetIconFontFileName(u"Shapes"), library.PathOf("Shapes/shapes.TTF"));
}

TEST_F(IconFontLibraryTest, FamilyWithoutFontFileHasNoFileName) {
  library.AddFolder("Shapes/folder.ttf");
  library.Write("Shapes/shapes.otf", "font");
  extension.fontLibraryFolder = library.Folder();
  // An OTF file does not count as a font file here. A missing family folder gives the same empty
  // name.
  EXPECT_EQ(extension.GetIconFontFileName(u"Shapes"), CString());
  EXPECT_EQ(extension.GetIconFontFileName(u"Missing"), CString());
}

TEST_F(IconFontLibraryTest, EmptyLibraryFolderLooksInARelativeFolder) {
  EXPECT_EQ(extension.fontLibraryFolder, CString());
  // With no library set the family is looked for relative to the current directory, so the name
  // must be one that does not exist there.
  EXPECT_EQ(extension.GetIconFontFileName(u"zv-no-such-family"), CString());
}

TEST_F(IconFontLibraryTest, FontAwesomeFileNameIsJoinedWithoutChecking) {
  EXPECT_EQ(extension.GetFontAwesomeFileName(), CString(u"fontawesome-webfont.ttf"));
  extension.fontAwesomeFolder = u"/fonts/awesome/";
  // The folder is put directly in front of the file name, so it has to end with its own slash;
  // neither call needs the file to exist.
  EXPECT_EQ(extension.GetFontAwesomeFileName(), CString(u"/fonts/awesome/fontawesome-webfont.ttf"));
}

}  // namespace
