#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "host/base/HostError.h"
#include "host/site/CSiteEditor.h"
#include "host/site/ObjectRecord.h"
#include "host/site/SiteFileReader.h"
#include "platform/CArchive.h"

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
  // Only the objects of a page shown are loaded: the plug-in is found missing then.
  CSiteEditor editor(plugins_, scratch_.Path() / "bad/site.json");
  try {
    editor.LoadPage(0);
    FAIL() << "loaded a page whose plug-in is missing";
  } catch (const CHostError& error) {
    EXPECT_NE(std::string(error.what()).find("pages[0].objects[0].plugin"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(editor.IsPageLoaded(0));
}

TEST_F(CSiteEditorTest, LoadsTheObjectsOfAPageOnlyWhenItIsFirstNeeded) {
  // A record that is not one: the site opens, and the page that has it cannot be shown.
  WriteBytes(Site() / "records/orbalis-svg.rec", std::string("\x64\x00\x00\x00", 4));
  const CSiteEditor editor(plugins_, SiteFile());
  for (std::size_t page = 0; page < 3; ++page) EXPECT_FALSE(editor.IsPageLoaded(page));
  EXPECT_EQ(editor.Boxes(2)[1], (RECT{240, 84, 296, 404}));
  EXPECT_FALSE(editor.IsPageLoaded(2));
  EXPECT_EQ(editor.Object(1, 1).GetVersion(), 11);
  EXPECT_TRUE(editor.IsPageLoaded(1));
  EXPECT_THROW(editor.LoadPage(2), CArchiveException);
  EXPECT_FALSE(editor.IsPageLoaded(2));
}

// The link at the index of the first object of that record, as a new object loads it.
std::string StoredLink(const fs::path& record, int index) {
  CPluginSet plugins{fs::path(kPluginFolder)};
  const CHostObject object(
      plugins.Shared(record.filename().string().starts_with("varneth") ? kVarnethFile : kOrbalisFile));
  LoadRecordFile(object, record);
  return object->GetURL(index).ToUtf8();
}

TEST_F(CSiteEditorTest, SavesAFileChosenInsideTheSiteFolderByItsPathFromThereAndOneOutsideWhole) {
  CSiteEditor editor(plugins_, SiteFile());
  const std::string inside = "file://" + (Site() / "files/guide.pdf").string();
  ASSERT_TRUE(editor.Edit(0, 2, [&](CExtensionInterface& object) {
    object.SetURL(5, CString::FromUtf8(inside));
    object.SetURL(4, u"file:///opt/shared/prices.pdf");
  }));
  // The sheet's OK writes what the sheet chose; saving the site gives it the site's form.
  EXPECT_EQ(StoredLink(Site() / "records/orbalis-icons.rec", 5), inside);
  editor.Save();
  EXPECT_EQ(StoredLink(Site() / "records/orbalis-icons.rec", 5), "file://files/guide.pdf");
  EXPECT_EQ(StoredLink(Site() / "records/orbalis-icons.rec", 4), "file:///opt/shared/prices.pdf");
  // Every object of the record shows it.
  EXPECT_EQ(editor.Object(0, 2)->GetURL(5).ToUtf8(), "file://files/guide.pdf");
  // A record not edited keeps its links as they are.
  const std::string untouched = ReadBytes(Site() / "records/varneth.rec");
  editor.Save();
  EXPECT_EQ(ReadBytes(Site() / "records/varneth.rec"), untouched);
}

TEST_F(CSiteEditorTest, SavedIntoAnotherFolderEveryRecordKeepsTheFilesItsRelativeLinksNamed) {
  CSiteEditor editor(plugins_, SiteFile());
  const fs::path elsewhere = scratch_.Path() / "elsewhere/site.json";
  fs::create_directories(elsewhere.parent_path());
  editor.SaveAs(elsewhere);
  const std::string guide = "file://" + (Site() / "files/guide.pdf").string();
  // Records of pages never shown too.
  EXPECT_FALSE(editor.IsPageLoaded(2));
  EXPECT_EQ(StoredLink(Site() / "records/varneth.rec", 6), guide);
  EXPECT_EQ(StoredLink(Site() / "records/orbalis-svg.rec", 3), guide);
  // Saved back into the site's folder, the records it edited take the relative form again.
  ASSERT_TRUE(editor.Edit(0, 0, [](CExtensionInterface& object) { object.SetURL(0, u"./start.html"); }));
  editor.SaveAs(SiteFile());
  EXPECT_EQ(StoredLink(Site() / "records/varneth.rec", 6), "file://files/guide.pdf");
}

// What a step, its Undo and its Redo tell the listener, one line each: "objects 1 2".
class CSiteEditorHistoryTest : public CSiteEditorTest {
 protected:
  CSiteEditorHistoryTest() : editor_(plugins_, SiteFile()) {
    editor_.SetChangeListener([this](const SiteChange& change) {
      static const char* const kKinds[] = {"objects", "records", "inserted", "removed", "changed"};
      heard_.push_back(std::string(kKinds[static_cast<int>(change.kind)]) + " " + std::to_string(change.page) +
                       (change.object ? " " + std::to_string(*change.object) : ""));
    });
  }
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  CSiteEditor editor_;
  std::vector<std::string> heard_;
};

TEST_F(CSiteEditorHistoryTest, TakesBackAndDoesAgainPlacingMovingResizingAndDeletingObjects) {
  const CPluginLibrary& orbalis = plugins_.Shared(kOrbalisFile);
  const std::size_t placed = editor_.Place(1, orbalis, POINT{300, 200});
  EXPECT_EQ(editor_.UndoName(), "Place");
  // A drag is one step however often the box moved on the way; arrow keys are one each.
  EXPECT_TRUE(editor_.Move(1, placed, RECT{310, 200, 374, 264}));
  EXPECT_TRUE(editor_.Move(1, placed, RECT{320, 210, 384, 274}, CSiteEditor::Gesture::kContinue));
  EXPECT_TRUE(editor_.Move(1, placed, RECT{320, 210, 400, 300}));
  const CHostObject* sideMenu = &editor_.Object(1, 0);
  editor_.Remove(1, 0);
  EXPECT_EQ(Heard(),
            (std::vector<std::string>{"objects 1 2", "objects 1 2", "objects 1 2", "objects 1 2", "objects 1"}));

  editor_.Undo();  // the deletion
  ASSERT_EQ(editor_.ObjectCount(1), 3u);
  EXPECT_EQ(editor_.Description(1, 0).id, "sideMenu");
  EXPECT_EQ(editor_.Description(1, 0).name, CString(u"Side menu"));
  editor_.Undo();  // the resize
  EXPECT_EQ(editor_.Description(1, 2).rect, (RECT{320, 210, 384, 274}));
  editor_.Undo();  // the drag, whole
  EXPECT_EQ(editor_.Description(1, 2).rect, (RECT{300, 200, 364, 264}));
  // The object was handed its box again: its style sheet has the width it had.
  EXPECT_NE(editor_.Object(1, 2)->GetCSS().ToUtf8().find("   width: 64px;"), std::string::npos);
  editor_.Undo();  // the placing
  EXPECT_EQ(editor_.ObjectCount(1), 2u);
  EXPECT_FALSE(editor_.CanUndo());
  EXPECT_FALSE(editor_.IsDirty());
  EXPECT_EQ(Heard(), (std::vector<std::string>{"objects 1 0", "objects 1 2", "objects 1 2", "objects 1"}));

  for (int step = 0; step < 4; ++step) editor_.Redo();
  EXPECT_FALSE(editor_.CanRedo());
  ASSERT_EQ(editor_.ObjectCount(1), 2u);
  EXPECT_EQ(editor_.Description(1, 1).id, "orbalis1");
  EXPECT_EQ(editor_.Description(1, 1).rect, (RECT{320, 210, 400, 300}));
  EXPECT_TRUE(editor_.IsDirty());
  // Undone, the deleted object comes back as the very object it was.
  editor_.Undo();
  EXPECT_EQ(&editor_.Object(1, 0), sideMenu);
}

TEST_F(CSiteEditorHistoryTest, TellsWhetherTheSiteFileDiffersFromTheOneSavedWhereverTheHistoryStands) {
  EXPECT_TRUE(editor_.Move(0, 0, RECT{30, 20, 78, 68}));
  EXPECT_TRUE(editor_.IsDirty());
  editor_.Undo();
  EXPECT_FALSE(editor_.IsDirty());
  editor_.Redo();
  editor_.Save();
  EXPECT_FALSE(editor_.IsDirty());
  // Moved on after the save: not the same step as the one saved.
  EXPECT_TRUE(editor_.Move(0, 0, RECT{40, 20, 88, 68}, CSiteEditor::Gesture::kContinue));
  EXPECT_TRUE(editor_.IsDirty());
  editor_.Undo();
  EXPECT_FALSE(editor_.IsDirty());
  editor_.Undo();
  EXPECT_TRUE(editor_.IsDirty());
  // A step taken from there leaves the saved state behind for good.
  EXPECT_TRUE(editor_.Move(0, 0, RECT{30, 20, 78, 68}));
  EXPECT_FALSE(editor_.CanRedo());
  EXPECT_TRUE(editor_.IsDirty());
  editor_.Undo();
  EXPECT_TRUE(editor_.IsDirty());
}

TEST_F(CSiteEditorHistoryTest, AnUndoneSheetWritesTheRecordAgainAsItWasAndItsRedoAsTheSheetLeftIt) {
  const fs::path record = Site() / "records/varneth.rec";
  const std::string before = ReadBytes(record);
  ASSERT_TRUE(editor_.Edit(0, 0, [](CExtensionInterface& object) { object.SetURL(0, u"./changed.html"); }));
  const std::string after = ReadBytes(record);
  editor_.LoadPage(2);
  EXPECT_EQ(editor_.UndoName(), "Edit sideMenu");
  Heard();

  editor_.Undo();
  EXPECT_EQ(ReadBytes(record), before);
  // Every object of the file shows the record as it was.
  EXPECT_NE(editor_.Object(0, 0)->GetURL(0).ToUtf8(), "./changed.html");
  EXPECT_NE(editor_.Object(2, 0)->GetURL(0).ToUtf8(), "./changed.html");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"records 0 0"}));
  // The record was written at once: the site file is as saved, before and after.
  EXPECT_FALSE(editor_.IsDirty());

  editor_.Redo();
  EXPECT_EQ(ReadBytes(record), after);
  EXPECT_EQ(editor_.Object(2, 0)->GetURL(0).ToUtf8(), "./changed.html");
  // A page loaded after the sheet's OK reads the record as it is now.
  EXPECT_EQ(editor_.Object(1, 0)->GetURL(0).ToUtf8(), "./changed.html");
}

TEST_F(CSiteEditorHistoryTest, AddsRemovesAndChangesPagesAndTakesEachBack) {
  editor_.LoadPage(1);
  editor_.AddPage(1, PageProperties{"team.html", u"Our team", CString(u"Who we are")});
  ASSERT_EQ(editor_.PageCount(), 4u);
  EXPECT_EQ(editor_.Site().pages[1].file, "team.html");
  EXPECT_EQ(editor_.ObjectCount(1), 0u);
  EXPECT_TRUE(editor_.IsPageLoaded(1));
  EXPECT_TRUE(editor_.IsPageLoaded(2));  // the page loaded before, one further
  EXPECT_EQ(editor_.Object(2, 1).GetVersion(), 11);
  EXPECT_TRUE(editor_.SetPageProperties(1, PageProperties{"people.html", u"Our people", std::nullopt}));
  EXPECT_FALSE(editor_.SetPageProperties(1, PageProperties{"people.html", u"Our people", std::nullopt}));
  EXPECT_THROW(editor_.SetPageProperties(1, PageProperties{"index.html", u"Home again", std::nullopt}), CHostError);
  editor_.RemovePage(0);
  EXPECT_EQ(editor_.Site().pages[0].file, "people.html");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"inserted 1", "changed 1", "removed 0"}));

  editor_.Undo();
  ASSERT_EQ(editor_.PageCount(), 4u);
  EXPECT_EQ(editor_.Site().pages[0].file, "index.html");
  EXPECT_EQ(editor_.Site().pages[0].objects.size(), 3u);
  editor_.Undo();
  EXPECT_EQ(editor_.Site().pages[1].file, "team.html");
  EXPECT_EQ(editor_.Site().pages[1].description, CString(u"Who we are"));
  editor_.Undo();
  EXPECT_EQ(editor_.PageCount(), 3u);
  EXPECT_EQ(editor_.Site().pages[1].file, "about.html");
  EXPECT_FALSE(editor_.IsDirty());
  EXPECT_EQ(Heard(), (std::vector<std::string>{"inserted 0", "changed 1", "removed 1"}));

  editor_.Redo();
  editor_.Redo();
  editor_.Redo();
  editor_.Save();
  const SiteDescription saved = ReadSiteDescription(SiteFile());
  ASSERT_EQ(saved.pages.size(), 3u);
  EXPECT_EQ(saved.pages[0].file, "people.html");
  EXPECT_EQ(saved.pages[0].title, CString(u"Our people"));
  EXPECT_FALSE(saved.pages[0].description);
  EXPECT_EQ(saved.pages[1].file, "about.html");
  // The removed page's content file stays.
  EXPECT_TRUE(fs::exists(Site() / "content/home.html"));
}

}  // namespace
