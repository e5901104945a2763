/*
 * Checks the list of icon fonts offered for choice: Font Awesome first, then one title per folder
 * of the library, together with the index of the remembered font. Without a library folder the
 * list is disabled but still shows that font.
 */
#include "framework/ui/rules/IconFontChoices.h"

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"

namespace {

using Names = std::vector<CString>;

}  // namespace

TEST(IconFontChoicesTest, OffersFontAwesomeThenTheLibrarysFoldersWithoutThoseBeginningWithAnUnderscore) {
  const TemporaryFolder library("icon-font-choices");
  library.AddFolder("_private");
  library.AddFolder("Icons");
  library.AddFolder("Line.Awesome.v2");
  library.Write("notes.txt", "not a font");
  CIconFontList list = ListIconFonts(library.Folder(), u"icons");
  EXPECT_TRUE(list.enabled);
  ASSERT_EQ(list.choices.size(), 3u);
  EXPECT_EQ(list.choices[0], u"Font Awesome");
  // Read before the sort below, which would leave the index pointing at another title.
  EXPECT_EQ(list.choices[static_cast<std::size_t>(list.selection)], u"Icons") << "the remembered font, in any case";
  // The other two come in the order the file system lists them.
  std::sort(list.choices.begin() + 1, list.choices.end());
  EXPECT_EQ(list.choices, (Names{u"Font Awesome", u"Icons", u"Line.Awesome"})) << "the title ends before the last dot";

  const CIconFontList gone = ListIconFonts(library.Folder(), u"Gone");
  EXPECT_EQ(gone.selection, 0) << "a font no longer there gives way to the first";
  // A library path that does not exist adds no titles.
  EXPECT_EQ(ListIconFonts(library.Folder("missing"), u"Icons").choices, Names{u"Font Awesome"});
}

TEST(IconFontChoicesTest, WithoutALibraryFolderTheListIsDisabledAndKeepsTheRememberedFont) {
  struct Case {
    const char16_t* remembered;
    Names choices;
  };
  for (const Case& c : {Case{u"Material Icons", {u"Font Awesome", u"Material Icons"}},
                        Case{u"font awesome", {u"Font Awesome"}}, Case{u"", {u"Font Awesome"}}}) {
    const CIconFontList list = ListIconFonts(u"", c.remembered);
    EXPECT_FALSE(list.enabled);
    EXPECT_EQ(list.choices, c.choices);
    // The selection is the last choice in each case: a remembered font other than Font Awesome is
    // appended, and otherwise there is a single entry.
    EXPECT_EQ(list.selection, static_cast<int>(c.choices.size()) - 1);
  }
}
