#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "host/site/CSiteLayout.h"

namespace {

namespace fs = std::filesystem;

ObjectDescription ObjectOf(const std::string& plugin, const std::string& id, std::optional<fs::path> record) {
  ObjectDescription object;
  object.plugin = plugin;
  object.id = id;
  object.rect = RECT{10, 10, 74, 74};
  object.record = std::move(record);
  return object;
}

// Two pages: "orbalis1" on the first with a record of that name, and on the second an object
// whose record is "records/orbalis2.rec".
class CSiteLayoutTest : public testing::Test {
 protected:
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
  const std::size_t index = layout.AddObject(0, "orbalis", "Orbalis", RECT{1, 2, 65, 66});
  EXPECT_EQ(index, 1u);
  const ObjectDescription& added = layout.Object(0, index);
  EXPECT_EQ(added.id, "orbalis4");
  EXPECT_EQ(added.record, Records() / "orbalis4.rec");
  EXPECT_EQ(added.plugin, "orbalis");
  EXPECT_EQ(added.rect, (RECT{1, 2, 65, 66}));
  EXPECT_EQ(added.field, "pages[0].objects[1]");
  EXPECT_TRUE(layout.IsDirty());

  // On the other page "varneth1" is free.
  EXPECT_EQ(layout.Object(1, layout.AddObject(1, "varneth", "Varneth", RECT{0, 0, 9, 9})).id, "varneth1");
}

TEST_F(CSiteLayoutTest, MakesIdentifiersFromTheLettersAndDigitsOfThePluginsName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Orbalis", "orbalis"}, {"Test Sheet", "testsheet"},    {"Menu-2 (beta)", "menu2beta"}, {"3D Menu", "object"},
      {"", "object"},         {"\xC3\x9C\xC3\xB1", "object"},
  };
  for (const auto& [name, base] : cases) EXPECT_EQ(CSiteLayout::IdentifierBase(name), base) << name;
}

TEST_F(CSiteLayoutTest, CountsAsChangedOnlyWhatChangesUntilSaved) {
  CSiteLayout layout(site_);
  EXPECT_FALSE(layout.IsDirty());
  EXPECT_FALSE(layout.MoveObject(0, 0, RECT{10, 10, 74, 74}));
  EXPECT_FALSE(layout.IsDirty());
  EXPECT_TRUE(layout.MoveObject(0, 0, RECT{11, 10, 75, 74}));
  EXPECT_TRUE(layout.IsDirty());
  layout.MarkSaved();
  EXPECT_FALSE(layout.IsDirty());
  EXPECT_EQ(layout.Object(0, 0).rect, (RECT{11, 10, 75, 74}));
}

TEST_F(CSiteLayoutTest, RemovesAnObjectAndRenumbersThoseAfterIt) {
  CSiteLayout layout(site_);
  layout.RemoveObject(1, 0);
  ASSERT_EQ(layout.Objects(1).size(), 1u);
  EXPECT_EQ(layout.Object(1, 0).id, "bare");
  EXPECT_EQ(layout.Object(1, 0).field, "pages[1].objects[0]");
  EXPECT_TRUE(layout.IsDirty());
  EXPECT_THROW(layout.RemoveObject(1, 5), std::exception);
}

TEST_F(CSiteLayoutTest, GivesAnObjectWithoutARecordFileOneNamedAfterItOnce) {
  scratch_.Write("records/bare.rec", "");
  CSiteLayout layout(site_);
  EXPECT_EQ(layout.GiveRecordFile(1, 1), Records() / "bare-2.rec");
  EXPECT_TRUE(layout.IsDirty());
  layout.MarkSaved();
  EXPECT_EQ(layout.GiveRecordFile(1, 1), Records() / "bare-2.rec");
  EXPECT_EQ(layout.GiveRecordFile(0, 0), Records() / "orbalis1.rec");
  EXPECT_FALSE(layout.IsDirty());
}

}  // namespace
