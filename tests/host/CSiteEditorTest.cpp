#include <gtest/gtest.h>

#include <sstream>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "host/base/HostError.h"
#include "host/site/CSiteEditor.h"
#include "host/site/SiteFileReader.h"

namespace {

namespace fs = std::filesystem;

// The demo site, copied so that the editor may write to it. Its Varneth record is shared by
// the side menus of all three pages.
class CSiteEditorTest : public testing::Test {
 protected:
  CSiteEditorTest() : plugins_(fs::path(kPluginFolder)) {
    fs::copy(ZV_DEMO_SOURCE_DIR, Site(), fs::copy_options::recursive);
  }
  fs::path Site() const { return scratch_.Path() / "demo"; }
  fs::path SiteFile() const { return Site() / "site.json"; }

  ScratchFolder scratch_;
  CPluginSet plugins_;
};

TEST_F(CSiteEditorTest, LoadsEveryObjectOfEveryPageInItsBox) {
  const CSiteEditor editor(plugins_, SiteFile());
  ASSERT_EQ(editor.PageCount(), 3u);
  EXPECT_EQ(editor.ObjectCount(0), 3u);
  EXPECT_EQ(editor.ObjectCount(1), 2u);
  EXPECT_EQ(editor.Boxes(0)[2], (RECT{1000, 20, 1064, 420}));
  EXPECT_EQ(editor.Object(0, 2).GetVersion(), 11);
  EXPECT_EQ(editor.Object(0, 0).GetVersion(), 10);
  // Each object has its record: the demo's icon menu links to the site's pages.
  EXPECT_GT(editor.Object(0, 2)->GetURLCount(), 5);
  EXPECT_FALSE(editor.IsDirty());
}

TEST_F(CSiteEditorTest, PlacesANewObjectOfTheDefaultOrDrawnSizeNeverBelowItsMinimumAndSavesItWithItsRecord) {
  CSiteEditor editor(plugins_, SiteFile());
  const CPluginLibrary& orbalis = plugins_.Shared(kOrbalisFile);
  const std::size_t placed = editor.Place(1, orbalis, POINT{300, 200});
  EXPECT_EQ(editor.Description(1, placed).rect, (RECT{300, 200, 364, 264}));
  const std::size_t drawn = editor.Place(1, orbalis, POINT{500, 500}, POINT{497, 498});
  EXPECT_EQ(editor.Description(1, drawn).rect, (RECT{497, 498, 507, 508}));  // Orbalis: at least 10 x 10
  EXPECT_EQ(editor.MinimumSize(1, drawn).cx, 10);
  EXPECT_EQ(editor.Description(1, placed).id, "orbalis1");
  EXPECT_EQ(editor.Description(1, drawn).id, "orbalis2");
  EXPECT_EQ(editor.Description(1, placed).plugin, "orbalis");
  EXPECT_TRUE(editor.IsDirty());
  EXPECT_FALSE(fs::exists(Site() / "records/orbalis1.rec"));

  editor.Save();
  EXPECT_FALSE(editor.IsDirty());
  EXPECT_TRUE(fs::exists(Site() / "records/orbalis1.rec"));
  const SiteDescription saved = ReadSiteDescription(SiteFile());
  ASSERT_EQ(saved.pages[1].objects.size(), 4u);
  EXPECT_EQ(saved.pages[1].objects[2].id, "orbalis1");
  EXPECT_EQ(saved.pages[1].objects[2].rect, (RECT{300, 200, 364, 264}));
  EXPECT_EQ(saved.pages[1].objects[2].record, Site() / "records/orbalis1.rec");
  // The rest of the site is as it was.
  EXPECT_EQ(saved.pages[0].objects.size(), 3u);
  EXPECT_EQ(saved.mediaBreakpoints.size(), 1u);
  EXPECT_EQ(saved.webFonts.size(), 1u);

  // Opened again, the placed object is there with the record it was saved with.
  const CSiteEditor reopened(plugins_, SiteFile());
  EXPECT_EQ(reopened.ObjectCount(1), 4u);
  EXPECT_EQ(reopened.Object(1, 2)->GetURLCount(), 5);
}

TEST_F(CSiteEditorTest, MovesAnObjectInTheLayoutAndHandsItTheNewBox) {
  CSiteEditor editor(plugins_, SiteFile());
  EXPECT_FALSE(editor.Move(0, 1, editor.Description(0, 1).rect));
  EXPECT_FALSE(editor.IsDirty());
  EXPECT_TRUE(editor.Move(0, 1, RECT{700, 30, 780, 350}));
  EXPECT_TRUE(editor.IsDirty());
  EXPECT_EQ(editor.Boxes(0)[1], (RECT{700, 30, 780, 350}));
  // The button's size in the style sheet comes from the box Move gave the object.
  EXPECT_NE(editor.Object(0, 1)->GetCSS().ToUtf8().find("   width: 80px;"), std::string::npos);
}

TEST_F(CSiteEditorTest, WritesAnEditedRecordAtOnceAndShowsItInEveryObjectThatSharesTheFile) {
  CSiteEditor editor(plugins_, SiteFile());
  const std::string before = ReadBytes(Site() / "records/varneth.rec");
  const bool saved = editor.Edit(0, 0, [](CExtensionInterface& object) { object.SetURL(0, u"./changed.html"); });
  EXPECT_TRUE(saved);
  EXPECT_NE(ReadBytes(Site() / "records/varneth.rec"), before);
  // The side menus of the other pages read the same file.
  EXPECT_EQ(editor.Object(1, 0)->GetURL(0).ToUtf8(), "./changed.html");
  EXPECT_EQ(editor.Object(2, 0)->GetURL(0).ToUtf8(), "./changed.html");
  // The layout did not change: the site file needs no saving.
  EXPECT_FALSE(editor.IsDirty());
}

TEST_F(CSiteEditorTest, LeavesTheRecordFileUntouchedWhenTheSheetChangesNothingOrFails) {
  CSiteEditor editor(plugins_, SiteFile());
  const fs::path record = Site() / "records/orbalis-icons.rec";
  const std::string before = ReadBytes(record);
  const auto written = fs::last_write_time(record);
  EXPECT_FALSE(editor.Edit(0, 2, [](CExtensionInterface&) {}));
  EXPECT_THROW(editor.Edit(0, 2,
                           [](CExtensionInterface& object) {
                             object.SetURL(0, u"lost.html");
                             throw CHostError("the sheet failed");
                           }),
               CHostError);
  EXPECT_EQ(ReadBytes(record), before);
  EXPECT_EQ(fs::last_write_time(record), written);
}

TEST_F(CSiteEditorTest, GivesAnEditedObjectWithoutARecordFileOneAndTheSiteFileNeedsSaving) {
  scratch_.Write("bare/site.xml", "<site/>");
  scratch_.Write("bare/site.json", R"({"siteStructure": "site.xml", "pages": [{"file": "index.html", "title": "Home",
    "objects": [{"plugin": "varneth", "id": "side", "rect": {"left": 0, "top": 0, "width": 48, "height": 48}}]}]})");
  CSiteEditor editor(plugins_, scratch_.Path() / "bare/site.json");
  EXPECT_TRUE(editor.Edit(0, 0, [](CExtensionInterface& object) { object.SetURL(1, u"./blog.html"); }));
  const fs::path record = scratch_.Path() / "bare/records/side.rec";
  EXPECT_TRUE(fs::is_regular_file(record));
  EXPECT_EQ(editor.Description(0, 0).record, record);
  EXPECT_TRUE(editor.IsDirty());
  editor.Save();
  EXPECT_EQ(ReadSiteDescription(scratch_.Path() / "bare/site.json").pages[0].objects[0].record, record);
}

TEST_F(CSiteEditorTest, RemovesAnObjectButNotItsRecordFile) {
  CSiteEditor editor(plugins_, SiteFile());
  editor.Remove(0, 0);
  EXPECT_EQ(editor.ObjectCount(0), 2u);
  EXPECT_EQ(editor.Description(0, 0).id, "svgMenu");
  EXPECT_TRUE(editor.IsDirty());
  editor.Save();
  EXPECT_TRUE(fs::exists(Site() / "records/varneth.rec"));
  EXPECT_EQ(ReadSiteDescription(SiteFile()).pages[0].objects.size(), 2u);
}

TEST_F(CSiteEditorTest, ReportsASiteItCannotOpenAndAPluginItCannotLoad) {
  EXPECT_THROW(CSiteEditor(plugins_, Site() / "missing.json"), CHostError);
  scratch_.Write("bad/site.xml", "<site/>");
  scratch_.Write("bad/site.json", R"({"siteStructure": "site.xml", "pages": [{"file": "index.html", "title": "Home",
    "objects": [{"plugin": "NoSuch.zvx", "id": "x", "rect": {"left": 0, "top": 0, "width": 9, "height": 9}}]}]})");
  try {
    CSiteEditor editor(plugins_, scratch_.Path() / "bad/site.json");
    FAIL() << "opened a site whose plug-in is missing";
  } catch (const CHostError& error) {
    EXPECT_NE(std::string(error.what()).find("pages[0].objects[0].plugin"), std::string::npos) << error.what();
  }
}

}  // namespace
