/*
 * Exercises the editing of a site's pages and objects through CSiteLayout, built from a
 * description held in memory. The tests follow what an edit must keep in step: identifiers and
 * record files that don't clash, field paths that match current positions, and the origins that
 * tie pages to their places in the site file. Names count as taken through the description or
 * through files on disk, so a test that needs a file there writes it before it builds the layout.
 * Removals hand back what they took out, and the tests insert that again to check that everything
 * is restored.
 */
#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "host/base/HostError.h"
#include "host/site/CSiteLayout.h"

namespace {

namespace fs = std::filesystem;

ObjectDescription ObjectOf(const std::string& plugin, const std::string& id, std::optional<fs::path> record) {
  // The field path is left unset here; the paths the tests compare come from CSiteLayout.
  ObjectDescription object;
  object.plugin = plugin;
  object.id = id;
  // Right and bottom are edges, not sizes: 74 - 10 gives a box 64 wide and 64 high. The move test
  // starts from these numbers.
  object.rect = RECT{10, 10, 74, 74};
  object.record = std::move(record);
  return object;
}

// Two pages: "orbalis1" on the first with a record of that name, and on the second an object
// whose record is "records/orbalis2.rec".
class CSiteLayoutTest : public testing::Test {
 protected:
  // Only names the record files and writes none, so "orbalis2.rec" is taken through the
  // description alone.
  CSiteLayoutTest() {
    site_.siteFile = scratch_.Path() / "site.json";
    PageDescription first;
    first.file = "index.html";
    first.objects.push_back(ObjectOf("orbalis", "orbalis1", Records() / "orbalis1.rec"));
    PageDescription second;
    second.file = "two.html";
    second.objects.push_back(ObjectOf("varneth", "side", Records() / "orbalis2.rec"));
    second.objects.push_back(ObjectOf("varneth", "bare", std::nullopt));
    site_.pages = {first, second};
  }
  fs::path Records() const { return scratch_.Path() / "records"; }

  ScratchFolder scratch_;
  SiteDescription site_;
};

TEST_F(CSiteLayoutTest, NamesANewObjectAfterItsPluginWithTheFirstNumberFreeOnThePageAndInTheSite) {
  // "orbalis1" is taken on the page, "orbalis2.rec" by the other page, "orbalis3.rec" on disk.
  scratch_.Write("records/orbalis3.rec", "");
  CSiteLayout layout(site_);
  // The new object goes after the one already on the page, hence index 1.
  const std::size_t index = layout.AddObject(0, "orbalis", "Orbalis", RECT{1, 2, 65, 66});
  EXPECT_EQ(index, 1u);
  const ObjectDescription& added = layout.Object(0, index);
  EXPECT_EQ(added.id, "orbalis4");
  EXPECT_EQ(added.record, Records() / "orbalis4.rec");
  EXPECT_EQ(added.plugin, "orbalis");
  // The parentheses around the RECT keep the macro from splitting its braces at the commas.
  EXPECT_EQ(added.rect, (RECT{1, 2, 65, 66}));
  EXPECT_EQ(added.field, "pages[0].objects[1]");

  // On the other page "varneth1" is free.
  EXPECT_EQ(layout.Object(1, layout.AddObject(1, "varneth", "Varneth", RECT{0, 0, 9, 9})).id, "varneth1");
}

TEST_F(CSiteLayoutTest, MakesIdentifiersFromTheLettersAndDigitsOfThePluginsName) {
  // Letters are lowered and everything but ASCII letters and digits is dropped. "object" stands in
  // when nothing is left, or when the result would start with a digit, as "3D Menu" would.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Orbalis", "orbalis"}, {"Test Sheet", "testsheet"},    {"Menu-2 (beta)", "menu2beta"}, {"3D Menu", "object"},
      {"", "object"},         {"\xC3\x9C\xC3\xB1", "object"},
  };
  for (const auto& [name, base] : cases) EXPECT_EQ(CSiteLayout::IdentifierBase(name), base) << name;
}

TEST_F(CSiteLayoutTest, MovesAnObjectAndAnswersWhetherItsBoxChanged) {
  CSiteLayout layout(site_);
  // The same box the fixture gave it, so nothing changes and the answer is false.
  EXPECT_FALSE(layout.MoveObject(0, 0, RECT{10, 10, 74, 74}));
  EXPECT_TRUE(layout.MoveObject(0, 0, RECT{11, 10, 75, 74}));
  EXPECT_EQ(layout.Object(0, 0).rect, (RECT{11, 10, 75, 74}));
}

TEST_F(CSiteLayoutTest, RemovesAnObjectRenumbersThoseAfterItAndPutsItBackAsItWas) {
  CSiteLayout layout(site_);
  const ObjectDescription removed = layout.RemoveObject(1, 0);
  EXPECT_EQ(removed.id, "side");
  ASSERT_EQ(layout.Objects(1).size(), 1u);
  EXPECT_EQ(layout.Object(1, 0).id, "bare");
  // "bare" stood at index 1 and moved up, so its field path has to follow.
  EXPECT_EQ(layout.Object(1, 0).field, "pages[1].objects[0]");
  EXPECT_THROW(layout.RemoveObject(1, 5), std::exception);
  // Its record file is free again for a new object, and taken again when it is put back.
  EXPECT_EQ(layout.Object(0, layout.AddObject(0, "orbalis", "Orbalis", RECT{0, 0, 9, 9})).id, "orbalis2");
  // The added object must go first: it holds "orbalis2" itself, and the last check would then pass
  // even if the object put back didn't claim its record file again.
  layout.RemoveObject(0, 1);
  layout.InsertObject(1, 0, removed);
  EXPECT_EQ(layout.Object(1, 0).id, "side");
  EXPECT_EQ(layout.Object(1, 1).field, "pages[1].objects[1]");
  EXPECT_EQ(layout.Object(0, layout.AddObject(0, "orbalis", "Orbalis", RECT{0, 0, 9, 9})).id, "orbalis3");
}

TEST_F(CSiteLayoutTest, GivesAnObjectWithoutARecordFileOneNamedAfterItOnce) {
  // Takes the plain name on disk, so the search goes on to "bare-2.rec".
  scratch_.Write("records/bare.rec", "");
  CSiteLayout layout(site_);
  EXPECT_TRUE(layout.GiveRecordFile(1, 1));
  EXPECT_EQ(layout.Object(1, 1).record, Records() / "bare-2.rec");
  // An object that has a record file keeps it, and false says that nothing was given.
  EXPECT_FALSE(layout.GiveRecordFile(1, 1));
  EXPECT_EQ(layout.Object(1, 1).record, Records() / "bare-2.rec");
  EXPECT_FALSE(layout.GiveRecordFile(0, 0));
  EXPECT_EQ(layout.Object(0, 0).record, Records() / "orbalis1.rec");
}

TEST_F(CSiteLayoutTest, AddsRemovesAndChangesPagesKeepingWhereEachStoodInTheSiteFile) {
  CSiteLayout layout(site_);
  // Only proposes properties; the page count grows with AddPage. The number isn't the count plus
  // one: two pages here give "page2.html", and "page3.html" follows once that name is in use.
  const PageProperties fresh = layout.NewPageProperties();
  EXPECT_EQ(fresh.file, "page2.html");
  EXPECT_EQ(fresh.title, CString(u"Page 2"));
  layout.AddPage(1, fresh);
  EXPECT_EQ(layout.NewPageProperties().file, "page3.html");
  ASSERT_EQ(layout.PageCount(), 3u);
  EXPECT_EQ(layout.Page(1).file, "page2.html");
  EXPECT_TRUE(layout.Objects(1).empty());
  // The objects after it are where the site file will have them.
  EXPECT_EQ(layout.Object(2, 1).field, "pages[2].objects[1]");
  // One entry for each current page: its index in the site file, or nullopt for a page that isn't
  // in it yet.
  EXPECT_EQ(layout.Origins(), (PageOrigins{0, std::nullopt, 1}));

  // The removed page carries its origin, so InsertPage can restore 0 rather than treat it as new.
  CSiteLayout::RemovedPage removed = layout.RemovePage(0);
  EXPECT_EQ(removed.page.file, "index.html");
  EXPECT_EQ(removed.origin, 0u);
  EXPECT_EQ(layout.Origins(), (PageOrigins{std::nullopt, 1}));
  EXPECT_EQ(layout.Object(1, 0).field, "pages[1].objects[0]");
  layout.InsertPage(0, std::move(removed));
  EXPECT_EQ(layout.Page(0).objects.size(), 1u);
  EXPECT_EQ(layout.Origins(), (PageOrigins{0, std::nullopt, 1}));

  layout.SetPageProperties(1, PageProperties{"news.html", u"News", CString(u"What is new")});
  EXPECT_EQ(layout.Page(1).file, "news.html");
  EXPECT_EQ(layout.PropertiesOf(1).description, CString(u"What is new"));
  // After saving, the current order is the site file's order, so the new page gets origin 1 and
  // the page after it goes from 1 to 2.
  layout.MarkSaved(site_.siteFile);
  EXPECT_EQ(layout.Origins(), (PageOrigins{0, 1, 2}));
}

TEST_F(CSiteLayoutTest, RefusesAPageFileNameThatIsAnotherPagesOrNoPagesAndTheLastPagesRemoval) {
  CSiteLayout layout(site_);
  // The first name belongs to the other page; the rest are empty, have another extension, a
  // folder, no stem or a control character.
  for (const std::string file : {"two.html", "", "notes.txt", "sub/page.html", ".html", "a\tb.html"}) {
    EXPECT_THROW(layout.AddPage(0, PageProperties{file, u"Title", {}}), CHostError) << file;
    EXPECT_THROW(layout.SetPageProperties(0, PageProperties{file, u"Title", {}}), CHostError) << file;
  }
  // The refused calls must leave the layout as it was.
  EXPECT_EQ(layout.PageCount(), 2u);
  EXPECT_EQ(layout.Page(0).file, "index.html");
  // A page keeps its own name.
  layout.SetPageProperties(1, PageProperties{"two.html", u"Second", {}});
  layout.RemovePage(1);
  EXPECT_THROW(layout.RemovePage(0), CHostError);
  EXPECT_EQ(layout.PageCount(), 1u);
}

}  // namespace
