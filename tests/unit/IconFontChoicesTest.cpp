#include "framework/ui/rules/IconFontChoices.h"

#include <gtest/gtest.h>

#include "TemporaryFolder.h"

TEST(IconFontChoicesTest, OffersFontAwesomeThenTheLibrarysFoldersWithoutThoseBeginningWithAnUnderscore) {
  const TemporaryFolder library("icon-font-choices");
  library.AddFolder("_private");
  library.AddFolder("Icons");
  library.AddFolder("Line.Awesome.v2");
  library.Write("notes.txt", "not a font");
  std::vector<CString> choices = IconFontChoices(library.Folder());
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0], u"Font Awesome");
  // The other two in the order the file system lists them.
  std::sort(choices.begin() + 1, choices.end());
  EXPECT_EQ(choices[1], u"Icons");
  EXPECT_EQ(choices[2], u"Line.Awesome") << "the title ends before the last dot";

  EXPECT_EQ(IconFontChoices(u""), std::vector<CString>{u"Font Awesome"});
  EXPECT_EQ(IconFontChoices(library.Folder("missing")), std::vector<CString>{u"Font Awesome"});
}

TEST(IconFontChoicesTest, SelectsTheRememberedFontIgnoringCaseOrElseTheFirst) {
  const std::vector<CString> choices{u"Font Awesome", u"Icons", u"Material Icons"};
  EXPECT_EQ(IconFontSelection(choices, u"material icons"), 2);
  EXPECT_EQ(IconFontSelection(choices, u"Icons"), 1);
  EXPECT_EQ(IconFontSelection(choices, u"Gone"), 0);
  EXPECT_EQ(IconFontSelection(choices, u""), 0);
}
