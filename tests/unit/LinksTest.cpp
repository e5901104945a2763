/*
 * Checks how the links of a menu tree are numbered, read and changed, how the address of a local
 * file becomes a relative address in the published page, and how the linked files are copied into
 * the output folder. Tests of a whole menu go through the extension object, while tests of the
 * rules alone use a publisher built on a rule list. A rule pairs an extension with a sub folder,
 * and a lookup can rewrite the caller's list to lower case, so that list is a named variable that
 * outlives the publisher. The copying tests work on real files in a temporary folder of their own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "framework/CLinkPublisher.h"
#include "framework/LinkPaths.h"
#include "framework/MenuLinkOrder.h"
#include "platform/FileSystem.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"
#include "varneth/CZelvoraExtension.h"

namespace {

// The children are taken by value and moved in, so nested calls can build a whole tree in one
// expression.
CMenuItem LinkedItem(const char16_t* text, const char16_t* url, std::vector<CMenuItem> children = {}) {
  CMenuItem item;
  item.m_strText = text;
  item.m_strURL = url;
  item.m_Items = std::move(children);
  return item;
}

// A: A1, A2; B
CMenuItemArray TwoLevelMenu() {
  // Counted depth first, a.html is number 0, a1.html is 1, a2.html is 2 and b.html is 3. The tests
  // below rely on these numbers, so an item added here shifts their expectations.
  return CMenuItemArray{LinkedItem(u"A", u"a.html", {LinkedItem(u"A1", u"a1.html"), LinkedItem(u"A2", u"a2.html")}),
                        LinkedItem(u"B", u"b.html")};
}

CString FileLink(const CString& path) { return CString(kFileLinkPrefix) + path; }

}  // namespace

// Valid numbers run from 0 to the count less one; 4 and -1 lie just outside and answer an empty
// address. GetURLCountMenu leaves out the item it is given: 2 for A, which has two children, and 0
// for B.
TEST(LinksTest, NumbersItemsDepthFirstEachBeforeItsChildren) {
  varneth::CZelvoraExtension menu;
  menu.menuItems = TwoLevelMenu();
  EXPECT_EQ(menu.GetURLCount(), 4);
  EXPECT_EQ(menu.GetURL(0), u"a.html");
  EXPECT_EQ(menu.GetURL(1), u"a1.html");
  EXPECT_EQ(menu.GetURL(2), u"a2.html");
  EXPECT_EQ(menu.GetURL(3), u"b.html");
  EXPECT_EQ(menu.GetURL(4), u"");
  EXPECT_EQ(menu.GetURL(-1), u"");
  EXPECT_EQ(menu.GetURLCountMenu(menu.menuItems[0]), 2);
  EXPECT_EQ(menu.GetURLCountMenu(menu.menuItems[1]), 0);
}

// A new extension starts with a menu already filled, so a test that needs its own tree must assign
// or clear menuItems first. Five links in all, with a top-level item at index 4, mean that no
// default item has children, which is why number and top-level index agree here.
TEST(LinksTest, DefaultMenuHasFiveLinks) {
  varneth::CZelvoraExtension menu;
  EXPECT_EQ(menu.GetURLCount(), 5);
  EXPECT_EQ(menu.GetURL(0), menu.menuItems[0].m_strURL);
  EXPECT_EQ(menu.menuItems[0].m_strText, u"Home");
  EXPECT_EQ(menu.GetURL(4), menu.menuItems[4].m_strURL);
  EXPECT_EQ(menu.menuItems[4].m_strText, u"About");
  EXPECT_EQ(menu.GetURL(5), u"");
  EXPECT_EQ(menu.GetURL(-1), u"");
}

// Number 2 is the second child of A, so the change must reach the nested item itself and not a
// copy of it. Numbers outside the tree are ignored.
TEST(LinksTest, SetUrlReplacesTheNumberedLinkOnly) {
  varneth::CZelvoraExtension menu;
  menu.menuItems = TwoLevelMenu();
  menu.SetURL(2, u"x.html");
  EXPECT_EQ(menu.GetURL(2), u"x.html");
  EXPECT_EQ(menu.menuItems[0].m_Items[1].m_strURL, u"x.html");
  // One past the end and one before the start. Checking links 0 and 3 afterwards would reveal a
  // number that had been clamped to the nearest item.
  menu.SetURL(4, u"lost.html");
  menu.SetURL(-1, u"lost.html");
  EXPECT_EQ(menu.GetURL(0), u"a.html");
  EXPECT_EQ(menu.GetURL(3), u"b.html");
  EXPECT_EQ(menu.GetURLCount(), 4);
}

TEST(LinksTest, FindsItemsByNumberWithTheRunningCounter) {
  varneth::CZelvoraExtension menu;
  menu.menuItems = TwoLevelMenu();
  // The counter holds the number of the item visited last, so it must start at -1 for the first
  // item to become 0. For number 2 it passes A (0) and A1 (1) and stops at A2 (2).
  int counter = -1;
  EXPECT_EQ(menu.GetMenuItem(2, counter, nullptr)->m_strText, u"A2");
  EXPECT_EQ(counter, 2);
  counter = -1;
  // A search that finds nothing has still walked all four items, which leaves the counter at 3. It
  // must be set back to -1 before the next search.
  EXPECT_EQ(menu.GetMenuItem(7, counter, nullptr), nullptr);
  EXPECT_EQ(counter, 3);
  counter = -1;
  EXPECT_EQ(menu.GetMenuItem(-1, counter, nullptr), nullptr);
  counter = -1;
  // With a parent given, counting covers what lies below it and leaves out the parent: A1 is 0 and
  // A2 is 1.
  EXPECT_EQ(menu.GetMenuItem(1, counter, &menu.menuItems[0])->m_strText, u"A2");
}

// The host walks every link by number; the answers must be those of counting through the
// tree afresh for each number, however the menu changed in between.
TEST(LinksTest, NumberedWalkAnswersLikeCountingThroughTheTree) {
  // The fixed seed gives the same trees on each run, so a failure can be repeated.
  std::mt19937 random(7);
  varneth::CZelvoraExtension menu;
  menu.menuItems.clear();
  // The reference answer. Its counter starts afresh in every call, so nothing carries over from an
  // earlier lookup, and a number without an item gives an empty address just as GetURL does.
  const auto naiveUrl = [&menu](int number) {
    int counter = -1;
    const CMenuItem* item = FindItemByNumber(menu.menuItems, number, counter, nullptr);
    return item ? item->m_strURL : CString();
  };
  // Inserts one item at a random depth. From the top level it goes down into a random item's
  // children about two times in three, and stops at an empty list or when the draw is a multiple
  // of three.
  const auto addRandomItem = [&](int serial) {
    CString url;
    url.Format(u"page-%d.html", serial);
    // Taken anew for each insertion, because inserting into a vector can move its elements and
    // with them the child lists they hold.
    std::vector<CMenuItem>* level = &menu.menuItems.Edit();
    while (!level->empty() && random() % 3 != 0) level = &(*level)[random() % level->size()].m_Items;
    // The position is drawn from 0 up to and including the size, so an item can also be appended
    // and an empty list accepts its first one.
    level->insert(level->begin() + static_cast<long>(random() % (level->size() + 1)),
                  LinkedItem(u"item", url.GetString()));
  };
  for (int serial = 0; serial < 300; ++serial) addRandomItem(serial);

  for (int round = 0; round < 6; ++round) {
    const int count = menu.GetURLCount();
    // The expected count is worked out from the tree itself: the top-level items plus everything
    // below each of them.
    int naiveCount = static_cast<int>(menu.menuItems.size());
    for (const CMenuItem& top : menu.menuItems) naiveCount += CountItemsBelow(top);
    ASSERT_EQ(count, naiveCount);
    // Runs from -1 to the count inclusive, so each round also asks for a number before the first
    // link and one after the last.
    for (int number = -1; number <= count; ++number) {
      ASSERT_EQ(menu.GetURL(number), naiveUrl(number)) << "round " << round << " number " << number;
      // Rewriting links 0, 7, 14 and so on in the middle of the walk shows that a lookup after
      // SetURL sees the new address. When the count itself is a multiple of seven, the last number
      // has no item, so the rewrite must be ignored and the address stays empty.
      if (number % 7 == 0) {
        CString rewritten;
        rewritten.Format(u"./rewritten-%d-%d.html", round, number);
        menu.SetURL(number, rewritten);
        ASSERT_EQ(naiveUrl(number), number < count ? rewritten : CString());
        ASSERT_EQ(menu.GetURL(number), naiveUrl(number));
      }
    }
    // Change the tree between walks: add items deep inside, remove some, replace it whole.
    for (int serial = 0; serial < 40; ++serial) addRandomItem(1000 * (round + 1) + serial);
    // Removing the first top-level item takes its whole subtree along and renumbers everything
    // behind it.
    if (round == 2) menu.menuItems.Edit().erase(menu.menuItems.Edit().begin());
    if (round == 4) {
      // Here the whole array is replaced by a changed copy instead of being edited in place, a
      // different way for the tree to change between two walks.
      CMenuItemArray copy = menu.menuItems;
      copy[0].m_Items.push_back(LinkedItem(u"added", u"added.html"));
      menu.menuItems = copy;
    }
  }
}

// Matching ignores letter case, and of the two pdf rules the later one wins, giving docs. The
// lookup lower-cases the whole list in place, including rules that did not match, and the caller's
// array shows it.
TEST(LinksTest, PublishSubFolderIsTheLastMatchingRuleInLowerCase) {
  CStringArray rules{u"PDF|Files", u"pdf|docs", u"PNG|Images|extra", u"txt"};
  CLinkPublisher links(rules);
  EXPECT_EQ(links.GetPublishSubFolder(u"/home/me/a.PDF"), u"docs");
  EXPECT_EQ(rules, (CStringArray{u"pdf|files", u"pdf|docs", u"png|images|extra", u"txt"}));
  struct Case {
    const char16_t* path;
    const char16_t* subFolder;
  };
  // The folder is the second field of a rule: "PNG|Images|extra" gives images, and "txt", which
  // has no such field, gives none. The extension comes from the file name alone, so the dot in the
  // folder "me.d" does not count.
  const Case cases[] = {
      {u"picture.png", u"images"},
      {u"file:///home/me/picture.PnG", u"images"},
      {u"notes.txt", u""},
      {u"archive.tar.gz", u""},
      {u"/home/me/no-extension", u""},
      {u"/home/me.d/no-extension", u""},
      {u"report.pdf", u"docs"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(links.GetPublishSubFolder(c.path), c.subFolder) << CString(c.path).ToUtf8();
  }
}

// README has no extension, so its lookup ends without touching the list. The lookup of a.pdf is
// the one that turns "PDF|Files" into "pdf|files".
TEST(LinksTest, RulesStayAsGivenUntilAPathWithExtensionIsLookedUp) {
  varneth::CZelvoraExtension menu;
  CStringArray rules{u"PDF|Files"};
  menu.SetPublishFolders(rules);
  EXPECT_EQ(menu.GetPublishSubFolder(u"/home/me/README"), u"");
  EXPECT_EQ(menu.publishFolders, (CStringArray{u"PDF|Files"}));
  EXPECT_EQ(menu.GetPublishSubFolder(u"/home/me/a.pdf"), u"files");
  EXPECT_EQ(menu.publishFolders, (CStringArray{u"pdf|files"}));
  // The host's own list is a separate copy.
  EXPECT_EQ(rules, (CStringArray{u"PDF|Files"}));
}

TEST(LinksTest, RealUrlTurnsLocalFilesIntoRelativeAddresses) {
  const CString sep(kPathSeparator, 1);
  const CString docs = sep + u"home" + sep + u"me" + sep + u"docs" + sep;
  struct Case {
    CString address;
    CString published;
  };
  // The rule is matched in any letter case, but the file name keeps its own: report.PDF goes to
  // ./files/report.PDF. A file without a rule is addressed directly beside the page, and an
  // address without a folder separator after the scheme is returned unchanged.
  const Case cases[] = {
      {u"file://" + docs + u"report.pdf", u"./files/report.pdf"},
      {u"file://" + docs + u"report.PDF", u"./files/report.PDF"},
      {u"file://" + docs + u"photo.jpg", u"./photo.jpg"},
      {u"file://" + docs + u"README", u"./README"},
      {u"FILE://" + docs + u"report.pdf", u"./files/report.pdf"},
      {u"File://" + docs + u"photo.jpg", u"./photo.jpg"},
      // Names that are not plain address text are percent-encoded as UTF-8.
      {u"file://" + docs + u"My \"Q&A\" #1?.pdf", u"./files/My%20%22Q%26A%22%20%231%3F.pdf"},
      {u"file://" + docs + u"r\u00e9sum\u00e9 100%.jpg", u"./r%C3%A9sum%C3%A9%20100%25.jpg"},
      {u"file://" + docs + u"a-b_c~d!$'()*+,;=:@.jpg", u"./a-b_c~d!$'()*+,;=:@.jpg"},
      {u"file://report.pdf", u"file://report.pdf"},
      // Only an address that starts with the scheme is a local file.
      {u"https://example.com/?q=file://" + docs + u"report.pdf",
       u"https://example.com/?q=file://" + docs + u"report.pdf"},
      {u" file://" + docs + u"report.pdf", u" file://" + docs + u"report.pdf"},
      // A path in another system's form has no folders here.
      {u"file://C:\\docs\\report.pdf", u"file://C:\\docs\\report.pdf"},
      {u"./page.html", u"./page.html"},
      {u"http://example.test/a/report.pdf", u"http://example.test/a/report.pdf"},
      {u"mailto:someone@example.test", u"mailto:someone@example.test"},
      {u"smartlink://page", u"smartlink://page"},
      {u"", u""},
  };
  CStringArray rules{u"pdf|files"};
  CLinkPublisher links(rules);
  for (const Case& c : cases) {
    EXPECT_EQ(links.GetRealURL(c.address), c.published) << c.address.ToUtf8();
  }
}

// The folder is lower-cased like any rule, then its space becomes %20. The slash between "my docs"
// and "2024" must stay a slash, since encoding it would join the two folders into one name.
TEST(LinksTest, RealUrlEncodesEachFolderOfTheRuleAndKeepsItsSeparators) {
  CStringArray rules{u"pdf|My Docs/2024"};
  CLinkPublisher links(rules);
  EXPECT_EQ(links.GetRealURL(CString(u"file://") + kPathSeparator + u"a" + kPathSeparator + u"b.pdf"),
            u"./my%20docs/2024/b.pdf");
}

// This is a path on disk, not an address in a page: the space in "My Report.PDF" stays unencoded
// and the separator is the platform's. Unlike GetRealURL, it also applies the rule to a bare file
// name.
TEST(LinksTest, PublishedPathIsTheSubFolderAndTheFileName) {
  const CString sep(kPathSeparator, 1);
  CStringArray rules{u"pdf|files"};
  CLinkPublisher links(rules);
  EXPECT_EQ(links.PublishedPathOf(sep + u"docs" + sep + u"My Report.PDF"), u"files" + sep + u"My Report.PDF");
  EXPECT_EQ(links.PublishedPathOf(sep + u"docs" + sep + u"notes"), u"notes");
  EXPECT_EQ(links.PublishedPathOf(u"report.pdf"), u"files" + sep + u"report.pdf");
}

// The extension includes its dot and is looked for after the last separator, so "a.b" as a folder
// name gives none. A name that begins with its only dot is extension from end to end.
TEST(LinksTest, PathPiecesFollowTheSeparator) {
  const CString sep(kPathSeparator, 1);
  EXPECT_EQ(FileNameOfPath(sep + u"a" + sep + u"b.pdf"), u"b.pdf");
  EXPECT_EQ(FileNameOfPath(u"b.pdf"), u"b.pdf");
  EXPECT_EQ(FileNameOfPath(u"a" + sep), u"");
  EXPECT_EQ(ExtensionOfPath(u"a.b" + sep + u"c"), u"");
  EXPECT_EQ(ExtensionOfPath(u"c.tar.gz"), u".gz");
  EXPECT_EQ(ExtensionOfPath(u".hidden"), u".hidden");
}

TEST(LinksTest, CreateFolderPathMakesEveryFolderAlongThePath) {
  const TemporaryFolder temporary("zv-links");
  // Folder() answers with a closing separator, so the next name can be appended directly.
  const CString deep = temporary.Folder("one") + u"two" + kPathSeparator + u"three";
  CreateFolderPath(deep);
  EXPECT_TRUE(std::filesystem::is_directory(temporary.Path() / "one" / "two" / "three"));
  // Again, with everything there already, and with a closing separator.
  CreateFolderPath(deep + kPathSeparator);
  EXPECT_TRUE(std::filesystem::is_directory(temporary.Path() / "one" / "two" / "three"));
}

TEST(LinksTest, CopiesTheLinkedFilesOfTheWholeTreeIntoTheirSubFolders) {
  const TemporaryFolder temporary("zv-links");
  const auto report = temporary.Write("source/docs/report.pdf", "report");
  const auto notes = temporary.Write("source/notes", "notes");
  const auto photo = temporary.Write("source/pictures/photo.PNG", "photo");
  // An outdated copy for the second publish at the end of the test. The first publish goes to
  // site/pages and leaves this file alone.
  temporary.Write("site/files/report.pdf", "old report");

  varneth::CZelvoraExtension menu;
  menu.menuItems = CMenuItemArray{
      LinkedItem(u"Docs", FileLink(report).GetString(), {LinkedItem(u"Photo", FileLink(photo).GetString())}),
      LinkedItem(u"Notes", FileLink(notes).GetString()),
      LinkedItem(u"Web", u"https://example.test/index.html"),
      LinkedItem(u"Gone", FileLink(temporary.PathOf("source/missing.pdf")).GetString()),
  };
  CStringArray rules{u"PDF|Files", u"png|images"};
  menu.SetPublishFolders(rules);

  EXPECT_EQ(menu.CopyFiles(temporary.Folder("site/pages"), nullptr), TRUE);
  const auto site = temporary.Path() / "site" / "pages";
  EXPECT_EQ(ReadBytes(site / "files" / "report.pdf"), "report");
  EXPECT_EQ(ReadBytes(site / "notes"), "notes");
  // The child's file is copied although only top-level items were asked for.
  EXPECT_EQ(ReadBytes(site / "images" / "photo.PNG"), "photo");
  // The source of this link does not exist. That leaves no file behind and does not turn the
  // answer of CopyFiles into a failure.
  EXPECT_FALSE(std::filesystem::exists(site / "files" / "missing.pdf"));
  EXPECT_TRUE(std::filesystem::is_directory(site / "files"));

  // Copies replace what an earlier publish left.
  EXPECT_EQ(menu.CopyFiles(temporary.Folder("site"), nullptr), TRUE);
  EXPECT_EQ(ReadBytes(temporary.Path() / "site" / "files" / "report.pdf"), "report");
}

// "file://" inside another address (here its query) names no local file; the scheme itself is
// compared without regard to case.
TEST(LinksTest, CopiesOnlyAddressesThatStartWithTheFileScheme) {
  const TemporaryFolder temporary("zv-links");
  const auto secret = temporary.Write("source/secret.txt", "secret");
  const auto report = temporary.Write("source/report.pdf", "report");
  varneth::CZelvoraExtension menu;
  menu.menuItems = CMenuItemArray{
      LinkedItem(u"Search", (u"https://example.com/?q=" + FileLink(secret)).GetString()),
      LinkedItem(u"Report", (u"FILE://" + report).GetString()),
  };
  // A link that is passed over does not make the copy fail. No publish folders are set, so the
  // report lands directly in the site folder.
  EXPECT_EQ(menu.CopyFiles(temporary.Folder("site"), nullptr), TRUE);
  EXPECT_FALSE(std::filesystem::exists(temporary.Path() / "site" / "secret.txt"));
  EXPECT_EQ(ReadBytes(temporary.Path() / "site" / "report.pdf"), "report");
}

// A folder, a pipe nobody writes to and an endless device are no files to copy: the copy
// passes them over at once instead of blocking or filling the disk.
TEST(LinksTest, CopiesRegularFilesOnly) {
  const TemporaryFolder temporary("zv-links");
  temporary.AddFolder("source/folder.pdf");
  const std::filesystem::path pipe = temporary.Path() / "source" / "pipe.pdf";
  // Must succeed, since without the pipe the check that nothing was copied would hold for the
  // wrong reason. Opening such a pipe for reading normally waits for a writer, so the kind of file
  // has to be checked before it is opened.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  varneth::CZelvoraExtension menu;
  menu.menuItems = CMenuItemArray{
      LinkedItem(u"Folder", FileLink(temporary.PathOf("source/folder.pdf")).GetString()),
      LinkedItem(u"Pipe", FileLink(FromPath(pipe)).GetString()),
      LinkedItem(u"Zero", u"file:///dev/zero"),
  };
  EXPECT_EQ(menu.CopyFiles(temporary.Folder("site"), nullptr), TRUE);
  for (const char* name : {"folder.pdf", "pipe.pdf", "zero"}) {
    EXPECT_FALSE(std::filesystem::exists(temporary.Path() / "site" / name)) << name;
  }
}

// The separator must be supplied when paths are joined, otherwise "out" and "report.pdf" would
// become the file "outreport.pdf" beside the folder.
TEST(LinksTest, CopiesIntoAFolderGivenWithoutItsClosingSeparator) {
  const TemporaryFolder temporary("zv-links");
  const auto report = temporary.Write("source/report.pdf", "report");
  varneth::CZelvoraExtension menu;
  menu.menuItems = CMenuItemArray{LinkedItem(u"Report", FileLink(report).GetString())};
  EXPECT_EQ(menu.CopyFiles(FromPath(temporary.Path() / "out"), nullptr), TRUE);
  EXPECT_EQ(ReadBytes(temporary.Path() / "out" / "report.pdf"), "report");
}

TEST(LinksTest, LinkWithoutFoldersIsKeptInThePageButStillCopied) {
  const TemporaryFolder temporary("zv-links");
  temporary.Write("work/report.pdf", "relative report");
  const auto previous = std::filesystem::current_path();
  // The link names a file relative to the working folder, so the test has to move there. That
  // setting belongs to the whole process and is put back before the last check; the checks in
  // between do not leave the test when they fail.
  std::filesystem::current_path(temporary.Path() / "work");
  varneth::CZelvoraExtension menu;
  menu.menuItems = CMenuItemArray{LinkedItem(u"Report", u"file://report.pdf")};
  CStringArray rules{u"pdf|files"};
  menu.SetPublishFolders(rules);
  // Without a folder separator the address stays as written, yet copying still applies the pdf
  // rule and places the file in site/files.
  EXPECT_EQ(menu.GetRealURL(u"file://report.pdf"), u"file://report.pdf");
  EXPECT_EQ(menu.CopyFiles(temporary.Folder("site"), nullptr), TRUE);
  std::filesystem::current_path(previous);
  EXPECT_EQ(ReadBytes(temporary.Path() / "site" / "files" / "report.pdf"), "relative report");
}

// The answer ends with a separator so that a file name can follow it directly. Without a matching
// rule the answer is empty, but the destination folder itself is still created.
TEST(LinksTest, PrepareImagesFolderCreatesTheDestinationAndAnswersTheSubFolder) {
  const TemporaryFolder temporary("zv-links");
  CStringArray rules{u"pdf|files"};
  CLinkPublisher links(rules);
  EXPECT_EQ(links.PrepareImagesFolder(temporary.Folder("out"), u"a.pdf"), CString(u"files") + kPathSeparator);
  EXPECT_TRUE(std::filesystem::is_directory(temporary.Path() / "out" / "files"));
  EXPECT_EQ(links.PrepareImagesFolder(temporary.Folder("other"), u"a.doc"), u"");
  EXPECT_TRUE(std::filesystem::is_directory(temporary.Path() / "other"));
}
