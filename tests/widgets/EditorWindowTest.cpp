/*
 * Drives the host's editor window as a user would, with mouse, keys, toolbar actions and dialogs,
 * and checks the outcome in the editor's model, in drawn pixels and in the files on disk. The main
 * fixture opens a private copy of the demo site, so tests may save and publish freely; derived
 * fixtures swap in a test plug-in with a one-field sheet, or record the addresses that Preview
 * opens. Modal windows block the call that shows them, so AnswerNextModal has to be armed before
 * that call. Choosers and openers set on the window stand in for the folder dialog and the
 * browser.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "examples/sitegenerator/GeneratedSite.h"
#include "host/base/HostFiles.h"
#include "host/gui/CEditorWindow.h"
#include "host/gui/CPageCanvas.h"
#include "host/plugins/CPluginSet.h"
#include "host/site/CSiteEditor.h"
#include "host/site/SiteFileReader.h"
#include "tests/support/CLiveEvents.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RawHttp.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr QRgb kMenuGrey = 0x424242;  // a new object's colour
constexpr QRgb kPageWhite = 0xFFFFFF;
// The colours of the demo's records.
constexpr QRgb kVarnethPurple = 0x6A1B9A;
constexpr QRgb kOrbalisBlue = 0x1565C0;

// QImage::pixel returns 0xAARRGGBB; the mask drops the alpha byte, so that an opaque 0xFF6A1B9A
// compares equal to 0x6A1B9A.
QRgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Runs `answer` on the next modal window of the kind Modal as soon as it is open (a sheet, a
// message box, a progress dialog), from inside the nested event loop that shows it; modal
// windows of other kinds are left alone. One still unanswered after the deadline fails the
// test and is closed, so that a test never hangs.
template <typename Modal>
void AnswerNextModal(std::function<void(Modal&)> answer,
                     std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
  // The timer has no parent and outlives this call; it deletes itself once it has answered or
  // given up.
  auto* timer = new QTimer;
  timer->setInterval(0);  // at the first turn of the event loop that shows the window
  const auto giveUp = std::chrono::steady_clock::now() + deadline;
  QObject::connect(timer, &QTimer::timeout, [timer, answer, giveUp] {
    // The cast also accepts derived classes: asked for QDialog, it takes a QMessageBox or a
    // QFileDialog as well. Name the narrowest class when several windows may open.
    auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
    const bool late = std::chrono::steady_clock::now() > giveUp;
    if (modal == nullptr && !late) return;
    // Stopped before the answer runs, because an answer may open another modal window with an
    // event loop of its own, and a timer still running would answer a second time from there.
    // deleteLater is used because this code runs inside the timer's own signal.
    timer->stop();
    timer->deleteLater();
    if (modal != nullptr && !late) return answer(*modal);
    ADD_FAILURE() << "no " << Modal::staticMetaObject.className() << " to answer in time";
    // Closes whatever modal window is open, of the awaited kind or not, so that the blocked call
    // can return and the test can end with the failure recorded.
    if (QWidget* open = QApplication::activeModalWidget()) open->close();
  });
  timer->start();
}

// The editor window on a copy of the demo site, with the real plug-ins.
class EditorWindowTest : public testing::Test {
 protected:
  // The plug-in folder is a parameter so that a derived fixture can bring its own set; the demo
  // site is opened in either case.
  explicit EditorWindowTest(fs::path pluginFolder = ZV_PLUGIN_DIR)
      : plugins_(std::move(pluginFolder)), window_(plugins_, warnings_) {
    // A copy, since tests save, add records and publish into the site folder; the source tree must
    // stay as it is.
    fs::copy(ZV_DEMO_SOURCE_DIR, Site(), fs::copy_options::recursive);
    window_.OpenSite(SiteFile());
    window_.show();
  }
  fs::path Site() const { return scratch_.Path() / "demo"; }
  fs::path SiteFile() const { return Site() / "site.json"; }
  // Shows the page, as a click in the page list does.
  CPageCanvas& Canvas(std::size_t page = 0) { return *window_.ShowPage(page); }
  // Needs an open site: without one the window's Editor() is null, as the test of the empty window
  // shows.
  CSiteEditor& Editor() { return *window_.Editor(); }
  // Moves in two steps, first to the halfway point, as a real drag passes through points between
  // its ends. What counts for the result is the whole way from the first point to the last.
  void Drag(CPageCanvas& canvas, QPoint from, QPoint to) {
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&canvas, (from + to) / 2);
    QTest::mouseMove(&canvas, to);
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, to);
  }

  // The order of the members matters: window_ is built from plugins_ and warnings_, so it comes
  // last and is destroyed first, while the plug-ins, the warning stream and the folder still
  // exist.
  TemporaryFolder scratch_{"zvhost-window-test"};
  CPluginSet plugins_;
  std::ostringstream warnings_;
  CEditorWindow window_;
};

TEST_F(EditorWindowTest, ListsThePagesAndThePluginsOnTheToolbarWithTheirOwnPictures) {
  const QAbstractItemModel* pages = window_.PageList()->model();
  ASSERT_EQ(pages->rowCount(), 3);
  EXPECT_EQ(pages->index(0, 0).data().toString(), "index.html");
  EXPECT_EQ(pages->index(2, 0).data().toString(), "services.html");
  EXPECT_EQ(pages->index(1, 0).data(Qt::ToolTipRole).toString(), "Zelvora menus: about us");
  EXPECT_EQ(window_.PageList()->currentIndex().row(), 0);
  // Qt keeps the placeholder [*] in windowTitle() and shows an asterisk in its place only while
  // the window is marked as modified.
  EXPECT_EQ(window_.windowTitle(), "site.json[*] - zvhost");
  EXPECT_FALSE(window_.isWindowModified());
  for (const QString& name : {QStringLiteral("Orbalis"), QStringLiteral("Varneth")}) {
    QAction* action = window_.PlacingAction(name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    EXPECT_TRUE(action->isEnabled());
    // The 16 x 16 picture the plug-in hands over, as it hands it over.
    EXPECT_FALSE(action->icon().isNull());
    // QIcon may return a smaller pixmap than asked for but does not enlarge one, so a picture
    // below 16 x 16 would fail the size check.
    const QImage picture = action->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(picture.size(), QSize(16, 16));
    // A centre that differs from the corner rules out a picture of one flat colour.
    EXPECT_NE(picture.pixel(8, 8), picture.pixel(0, 0)) << name.toStdString();
  }
  EXPECT_EQ(window_.CurrentCanvas()->accessibleName(), "Page index.html");
}

TEST_F(EditorWindowTest, DrawsEveryObjectWithItsOwnPreviewInItsBox) {
  const QImage page = Canvas(0).grab().toImage();
  // The Varneth trigger at 20, 20 (48 x 48) and the round Orbalis button at 1000, 20 (64 wide).
  EXPECT_EQ(PixelAt(page, 22, 60), kVarnethPurple);
  // The circle has its centre at (1032, 52) and a radius of 32. This point lies 22 above the
  // centre, so inside; (1002, 22) is 30 left and 30 up, about 42 away, so in the box but outside
  // the circle.
  EXPECT_EQ(PixelAt(page, 1032, 30), kOrbalisBlue);
  EXPECT_EQ(PixelAt(page, 1002, 22), kPageWhite);  // outside the circle
  EXPECT_EQ(PixelAt(page, 500, 500), kPageWhite);
  // 1064 is the right edge of the round button, 1000 + 64: the canvas must reach past its
  // rightmost object by the margin.
  EXPECT_GE(page.width(), 1064 + CPageCanvas::kMargin);
}

TEST_F(EditorWindowTest, MovesABoxDraggedWithTheMouseAndResizesItByItsHandleNoSmallerThanTheMinimum) {
  CPageCanvas& canvas = Canvas(0);
  // The way is (100, 50), so the box 20, 20, 68, 68 becomes 120, 70, 168, 118 and stays 48 x 48.
  // Where inside the box the mouse took hold makes no difference.
  Drag(canvas, QPoint(40, 40), QPoint(140, 90));
  EXPECT_EQ(Editor().Description(0, 0).rect, (RECT{120, 70, 168, 118}));
  EXPECT_EQ(canvas.Selected(), std::optional<std::size_t>(0));
  EXPECT_TRUE(window_.isWindowModified());

  // The bottom-right handle of the round menu (1000, 20, 64 x 400), dragged far up and left.
  canvas.Select(2);
  // The box ends at 1064 and 420, so (1063, 419) is its last pixel. The drag goes beyond the
  // top-left corner, which would turn the size negative; instead the corner stays at (1000, 20)
  // and the size stops at the plug-in's minimum.
  Drag(canvas, QPoint(1063, 419), QPoint(900, 0));
  const SIZE minimum = Editor().MinimumSize(0, 2);
  EXPECT_EQ(Editor().Description(0, 2).rect, (RECT{1000, 20, 1000 + minimum.cx, 20 + minimum.cy}));

  // Arrow keys move the selected box, by ten with Shift; Delete removes it.
  QTest::keyClick(&canvas, Qt::Key_Right, Qt::ShiftModifier);
  // Without Shift the step is one pixel: left went from 1000 to 1010 with Shift, top goes from 20
  // to 19.
  QTest::keyClick(&canvas, Qt::Key_Up);
  EXPECT_EQ(Editor().Description(0, 2).rect.left, 1010);
  EXPECT_EQ(Editor().Description(0, 2).rect.top, 19);
  QTest::keyClick(&canvas, Qt::Key_Delete);
  // The page began with three objects, indexes 0 to 2. Deleting the selected one must also clear
  // the selection, or it would point past the end.
  EXPECT_EQ(Editor().ObjectCount(0), 2u);
  EXPECT_EQ(canvas.Selected(), std::nullopt);
}

TEST_F(EditorWindowTest, PlacesANewObjectFromTheToolbarByAClickOrADrawnBoxAndSavesIt) {
  CPageCanvas& canvas = Canvas(1);
  QAction* orbalis = window_.PlacingAction("Orbalis");
  orbalis->trigger();
  EXPECT_TRUE(orbalis->isChecked());
  EXPECT_TRUE(canvas.IsPlacing());
  // A click gives the default size of 64 x 64 with its top-left corner at the point clicked: 300,
  // 200 to 364, 264. Placing ends with it, so the button must be triggered again for the next
  // object.
  QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  EXPECT_FALSE(orbalis->isChecked());
  EXPECT_FALSE(canvas.IsPlacing());
  ASSERT_EQ(Editor().ObjectCount(1), 3u);
  EXPECT_EQ(Editor().Description(1, 2).rect, (RECT{300, 200, 364, 264}));
  EXPECT_EQ(Editor().Description(1, 2).id, "orbalis1");
  EXPECT_EQ(canvas.Selected(), std::optional<std::size_t>(2));

  window_.PlacingAction("Varneth")->trigger();
  // Drawn from the bottom right to the top left. The rectangle has to come out with left below
  // right and top below bottom, 400, 400, 500, 460, whichever corner the drag began at.
  Drag(canvas, QPoint(500, 460), QPoint(400, 400));
  ASSERT_EQ(Editor().ObjectCount(1), 4u);
  EXPECT_EQ(Editor().Description(1, 3).rect, (RECT{400, 400, 500, 460}));
  EXPECT_EQ(Editor().Description(1, 3).plugin, "varneth");

  // Escape ends placing without placing anything.
  window_.PlacingAction("Orbalis")->trigger();
  QTest::keyClick(&canvas, Qt::Key_Escape);
  EXPECT_FALSE(window_.PlacingAction("Orbalis")->isChecked());
  // An empty spot of the page: had placing still been on, this click would have added a fifth
  // object.
  QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(700, 700));
  EXPECT_EQ(Editor().ObjectCount(1), 4u);

  EXPECT_TRUE(window_.isWindowModified());
  ASSERT_TRUE(window_.Save());
  EXPECT_FALSE(window_.isWindowModified());
  // Read back from the file, so this checks what was written and not what the window remembers.
  // The new object's record is saved with the layout, under a file name made from its id.
  const SiteDescription saved = ReadSiteDescription(SiteFile());
  ASSERT_EQ(saved.pages[1].objects.size(), 4u);
  EXPECT_EQ(saved.pages[1].objects[3].id, "varneth1");
  EXPECT_TRUE(fs::is_regular_file(Site() / "records/varneth1.rec"));
}

TEST_F(EditorWindowTest, StoppingAPublishRunLeavesTheFolderAsItWasAndAFinishedOneOpensTheIndexPage) {
  const fs::path out = scratch_.Path() / "out";
  std::vector<fs::path> opened;
  // Stands in for the folder dialog; an empty optional is the other answer the type allows.
  window_.SetPublishFolderChooser([&] { return std::optional<fs::path>(out); });
  window_.SetPageOpener([&](const fs::path& page) {
    opened.push_back(page);
    return DesktopOpenResult::kOpened;
  });

  // Armed before Publish, which does not return until the run is over. The maximum of 3 is one
  // step for each page of the demo site.
  AnswerNextModal<QProgressDialog>([](QProgressDialog& progress) {
    EXPECT_EQ(progress.maximum(), 3);
    progress.cancel();
  });
  // A cancelled run reports false, leaves no output folder where there was none, and opens no
  // page.
  EXPECT_FALSE(window_.Publish());
  EXPECT_FALSE(fs::exists(out));
  EXPECT_TRUE(opened.empty());

  // Nothing answers the progress dialog this time, so the run goes through to the end and opens
  // index.html once.
  ASSERT_TRUE(window_.Publish());
  EXPECT_TRUE(fs::is_regular_file(out / "services.html"));
  EXPECT_EQ(opened, std::vector<fs::path>{out / "index.html"});
  // What is published is the site as the window holds it, saved or not.
  Editor().Move(0, 0, RECT{333, 20, 381, 68});
  // The move to left 333 has not been saved, yet the published page must contain 333px: publishing
  // takes its data from the editor and not from site.json.
  ASSERT_TRUE(window_.Publish());
  EXPECT_NE(ReadWholeFile(out / "index.html").find("333px"), std::string::npos);

  // Without a browser to show the page, the user is told where it is.
  window_.SetPageOpener([](const fs::path&) { return DesktopOpenResult::kFailed; });
  QString told;
  AnswerNextModal<QMessageBox>([&told](QMessageBox& message) {
    told = message.text();
    message.accept();
  });
  // Publishing itself succeeded, so the result is true even though the page could not be shown;
  // the message only tells the user the path.
  EXPECT_TRUE(window_.Publish());
  EXPECT_TRUE(told.contains(QString::fromStdString((out / "index.html").string()))) << told.toStdString();
}

TEST_F(EditorWindowTest, AsksBeforeClosingWithUnsavedChangesAndStaysOpenWhenTheUserCancels) {
  // Twelve pixels to the right, past Qt's usual drag distance of ten, so this counts as a move and
  // leaves an unsaved change: 20 becomes 32.
  Drag(Canvas(0), QPoint(40, 40), QPoint(52, 40));
  AnswerNextModal<QMessageBox>([](QMessageBox& question) { question.button(QMessageBox::Cancel)->click(); });
  EXPECT_FALSE(window_.close());
  EXPECT_TRUE(window_.isVisible());
  // The change is still unsaved after Cancel, so closing must ask again. Save writes the site
  // before the window closes, and the file then holds 32, 20, 80, 68.
  AnswerNextModal<QMessageBox>([](QMessageBox& question) { question.button(QMessageBox::Save)->click(); });
  EXPECT_TRUE(window_.close());
  EXPECT_EQ(ReadSiteDescription(SiteFile()).pages[0].objects[0].rect, (RECT{32, 20, 80, 68}));
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(EditorWindowTest, WithoutASiteOffersOnlyToOpenOneOrMakeOne) {
  // A second window that never opens a site; it shares the fixture's plug-ins and warning stream.
  CEditorWindow empty(plugins_, warnings_);
  empty.show();
  EXPECT_EQ(empty.Editor(), nullptr);
  EXPECT_EQ(empty.CurrentCanvas(), nullptr);
  EXPECT_EQ(empty.windowTitle(), "zvhost");
  EXPECT_FALSE(empty.PlacingAction("Orbalis")->isEnabled());
  EXPECT_FALSE(empty.Save());
  // No answer is armed here, so both calls must fail at once without opening a dialog that would
  // block the test.
  EXPECT_FALSE(empty.Publish());
  for (QAction* action : empty.findChild<QToolBar*>("siteToolbar")->actions()) {
    if (action->isSeparator()) continue;
    // Action texts include the ampersand that marks the access key, so the comparison must too.
    const bool startsASite = action->text() == "&Open Site..." || action->text() == "&New Site...";
    EXPECT_EQ(action->isEnabled(), startsASite) << action->text().toStdString();
  }
}

TEST_F(EditorWindowTest, TakesBackAndDoesAgainPlacingMovingAndDeletingWithTheKeysOfUndoAndRedo) {
  // The undo and redo keys are shortcuts, which Qt delivers only in the active window; without the
  // wait the key presses below could be lost.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  CPageCanvas& canvas = Canvas(0);
  window_.PlacingAction("Orbalis")->trigger();
  QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 500));
  // Three steps are built up for undo: placed at 300, 500, moved by (100, 20) to 400, 520, then
  // deleted.
  Drag(canvas, QPoint(310, 510), QPoint(410, 530));
  EXPECT_EQ(Editor().Description(0, 3).rect, (RECT{400, 520, 464, 584}));
  QTest::keyClick(&canvas, Qt::Key_Delete);
  ASSERT_EQ(Editor().ObjectCount(0), 3u);

  QTest::keyClick(&canvas, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Editor().ObjectCount(0), 4u);
  // Undoing the deletion puts the object back at its old index and selects it again.
  EXPECT_EQ(canvas.Selected(), std::optional<std::size_t>(3));
  QTest::keyClick(&canvas, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Editor().Description(0, 3).rect, (RECT{300, 500, 364, 564}));
  QTest::keyClick(&canvas, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Editor().ObjectCount(0), 3u);
  // With all three steps undone the site is as it was opened, so the modified mark must go as
  // well, without a save.
  EXPECT_FALSE(window_.isWindowModified());
  // (332, 532) is the middle of the 64 x 64 box placed at 300, 500; white there shows that the
  // canvas was repainted and not just the model changed.
  EXPECT_EQ(PixelAt(canvas.grab().toImage(), 332, 532), kPageWhite);

  QTest::keyClick(&canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  // Two redos bring back the placing and the move but not the deletion, so the box is at 400, 520
  // and its middle at (432, 552).
  QTest::keyClick(&canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Editor().Description(0, 3).rect, (RECT{400, 520, 464, 584}));
  EXPECT_TRUE(window_.isWindowModified());
  EXPECT_EQ(PixelAt(canvas.grab().toImage(), 432, 552), kMenuGrey);
}

TEST_F(EditorWindowTest, UndoShowsThePageItTakesAStepBackOn) {
  // The change is made on page 2 and another page is shown afterwards, so the undo would go unseen
  // if the window stayed where it was.
  Drag(Canvas(2), QPoint(40, 40), QPoint(80, 40));
  Canvas(0);
  ASSERT_TRUE(window_.Undo());
  EXPECT_EQ(window_.CurrentPage(), std::optional<std::size_t>(2));
  EXPECT_EQ(window_.PageList()->currentIndex().row(), 2);
  EXPECT_EQ(Editor().Description(2, 0).rect.left, 20);
}

TEST_F(EditorWindowTest, AMouseThatMovesNoFurtherThanTheDragDistanceClicks) {
  // Read from Qt because the platform can set it; the tests below use it and one pixel more, the
  // two sides of the limit.
  const int distance = QApplication::startDragDistance();
  CPageCanvas& canvas = Canvas(0);
  // A box pressed and let go a little further is selected, not moved.
  QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  QTest::mouseMove(&canvas, QPoint(40 + distance, 40));
  QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(40 + distance, 40));
  EXPECT_EQ(Editor().Description(0, 0).rect.left, 20);
  EXPECT_EQ(canvas.Selected(), std::optional<std::size_t>(0));
  // A press with a small wobble must leave no undo step, or Ctrl+Z would seem to do nothing.
  EXPECT_FALSE(Editor().CanUndo());
  // One pixel beyond the limit, the box follows the whole way and not just the excess: 20 +
  // distance + 1 is 21 + distance.
  Drag(canvas, QPoint(40, 40), QPoint(41 + distance, 40));
  EXPECT_EQ(Editor().Description(0, 0).rect.left, 21 + distance);

  // The same for placing: a click with a shaking hand places the default size.
  window_.PlacingAction("Varneth")->trigger();
  Drag(canvas, QPoint(300, 500), QPoint(300 + distance, 500));
  EXPECT_EQ(Editor().Description(0, 3).rect, (RECT{300, 500, 364, 564}));
  window_.PlacingAction("Varneth")->trigger();
  // Past the limit the drawn box is used as it is: distance + 1 wide and 60 high. In the case
  // before, the same gesture one pixel shorter gave the default 64 x 64.
  Drag(canvas, QPoint(500, 500), QPoint(501 + distance, 560));
  EXPECT_EQ(Editor().Description(0, 4).rect, (RECT{500, 500, 501 + distance, 560}));
}

TEST_F(EditorWindowTest, EachPageKeepsWhereItWasScrolledTo) {
  window_.resize(500, 400);
  Canvas(0);
  QScrollBar* first = window_.PageScrollArea(0)->verticalScrollBar();
  // A scroll bar clamps its value to its maximum, so 200 could not be kept if the page had less
  // than that to scroll. The small window above makes sure there is enough.
  ASSERT_GT(first->maximum(), 200);
  first->setValue(200);
  Canvas(1);
  window_.PageScrollArea(1)->verticalScrollBar()->setValue(50);
  Canvas(0);
  EXPECT_EQ(window_.PageScrollArea(0)->verticalScrollBar()->value(), 200);
  Canvas(1);
  EXPECT_EQ(window_.PageScrollArea(1)->verticalScrollBar()->value(), 50);
}

TEST_F(EditorWindowTest, OpensNoLargerThanTheScreenHasRoomFor) {
  CEditorWindow fresh(plugins_, warnings_);
  fresh.OpenSite(SiteFile());
  fresh.show();
  // The frame is known only once the window system has shown the window, and frameGeometry() is
  // compared because title bar and borders take up screen space too.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  const QRect available = fresh.screen()->availableGeometry();
  EXPECT_LE(fresh.frameGeometry().width(), available.width()) << available.width();
  EXPECT_LE(fresh.frameGeometry().height(), available.height()) << available.height();
  // A minimum wider than the screen would push the window beyond it whatever size it was given.
  EXPECT_LE(fresh.minimumSizeHint().width(), available.width());
}

TEST_F(EditorWindowTest, ThePublishFolderDialogMakesANewFolderToPublishInto) {
  window_.SetPageOpener([](const fs::path&) { return DesktopOpenResult::kOpened; });
  // The folder the dialog's button makes when the dialog starts in the site's own folder.
  const fs::path made = Site() / "New Folder";
  AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) {
    auto* newFolder = dialog.findChild<QToolButton*>("newFolderButton");
    ASSERT_NE(newFolder, nullptr);
    ASSERT_TRUE(newFolder->isVisible() && newFolder->isEnabled());
    newFolder->click();
    EXPECT_TRUE(fs::is_directory(made));
    dialog.selectFile(QString::fromStdString(made.string()));
    // QFileDialog declares accept() as protected while QDialog has it public. The call is virtual,
    // so the file dialog's own version still runs.
    static_cast<QDialog&>(dialog).accept();
  });
  ASSERT_TRUE(window_.Publish());
  EXPECT_TRUE(fs::is_regular_file(made / "index.html"));
}

TEST_F(EditorWindowTest, WhenNoBrowserShowsThePublishedSiteTheUserReadsWhyAndWhereItIs) {
  const fs::path out = scratch_.Path() / "out";
  window_.SetPublishFolderChooser([&] { return std::optional<fs::path>(out); });
  const std::vector<std::pair<DesktopOpenResult, QString>> cases = {
      {DesktopOpenResult::kFailed, "no program on this computer opened it"},
      {DesktopOpenResult::kNotStarted, "the desktop could not be asked to open it"},
  };
  // Each result that means the page was not shown has its own reason, and the message must give
  // that reason together with the path of the index page.
  for (const auto& [answer, reason] : cases) {
    const DesktopOpenResult result = answer;
    // Captures by value, because the window keeps the opener beyond the line that sets it.
    window_.SetPageOpener([result](const fs::path&) { return result; });
    QString told;
    AnswerNextModal<QMessageBox>([&told](QMessageBox& message) {
      told = message.text();
      message.accept();
    });
    ASSERT_TRUE(window_.Publish());
    EXPECT_TRUE(told.contains(reason)) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromStdString((out / "index.html").string()))) << told.toStdString();
  }
  // A browser that may have shown it: nothing to read.
  window_.SetPageOpener([](const fs::path&) { return DesktopOpenResult::kStarted; });
  // No answer is armed: a message box would block here, so reaching the end shows that none was
  // opened.
  ASSERT_TRUE(window_.Publish());
}

TEST_F(EditorWindowTest, AddsRenamesDescribesAndRemovesPagesAndTakesEachBack) {
  Canvas(1);
  // A file name another page has is refused, and the dialog stays open to mend it.
  AnswerNextModal<QDialog>([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Add Page");
    // The fields are told apart by their order: file name, title, description.
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0]->text(), "page2.html");
    EXPECT_EQ(fields[1]->text(), "Page 2");
    fields[0]->setText("index.html");
    fields[1]->setText("Our team");
    // Armed from inside the first answer, because the refusal opens while dialog.accept() is still
    // running and blocks it until answered.
    AnswerNextModal<QMessageBox>([fields](QMessageBox& refusal) {
      EXPECT_TRUE(refusal.text().contains("index.html")) << refusal.text().toStdString();
      refusal.accept();
      fields[0]->setText("team.html");
      // The second accept waits for a later turn of the event loop, so that it does not run inside
      // the answer to the refusal.
      QTimer::singleShot(0, fields[0]->window(),
                         [dialog = fields[0]->window()] { static_cast<QDialog*>(dialog)->accept(); });
    });
    dialog.accept();
  });
  ASSERT_TRUE(window_.AddPage());
  const QAbstractItemModel* pages = window_.PageList()->model();
  ASSERT_EQ(pages->rowCount(), 4);
  EXPECT_EQ(pages->index(2, 0).data().toString(), "team.html");
  // The new page goes in directly after the one shown: page 1 was current, so it gets index 2 and
  // services.html moves to 3.
  EXPECT_EQ(window_.CurrentPage(), std::optional<std::size_t>(2));
  EXPECT_EQ(window_.CurrentCanvas()->accessibleName(), "Page team.html");
  EXPECT_EQ(Editor().Site().pages[2].title, CString(u"Our team"));

  AnswerNextModal<QInputDialog>([](QInputDialog& rename) {
    EXPECT_EQ(rename.textValue(), "team.html");
    rename.setTextValue("people.html");
    rename.accept();
  });
  ASSERT_TRUE(window_.RenamePage());
  EXPECT_EQ(pages->index(2, 0).data().toString(), "people.html");
  EXPECT_EQ(window_.CurrentCanvas()->accessibleName(), "Page people.html");

  AnswerNextModal<QDialog>([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Page Properties");
    dialog.findChildren<QLineEdit*>()[2]->setText("The people behind the menus");
    dialog.accept();
  });
  ASSERT_TRUE(window_.EditPageProperties());
  EXPECT_EQ(Editor().Site().pages[2].description, CString(u"The people behind the menus"));
  // The tooltip is the page's title, so changing the description leaves it alone.
  EXPECT_EQ(pages->index(2, 0).data(Qt::ToolTipRole).toString(), "Our team");

  Canvas(0);
  ASSERT_TRUE(window_.RemovePage());
  EXPECT_EQ(pages->rowCount(), 3);
  // With index 0 removed the following pages move up, and the window shows the page that took its
  // place.
  EXPECT_EQ(pages->index(0, 0).data().toString(), "about.html");
  EXPECT_EQ(window_.CurrentCanvas()->accessibleName(), "Page about.html");
  EXPECT_TRUE(window_.isWindowModified());

  // One undo for each dialog or command: the removal, the description, the new name and the added
  // page. After the fourth the site equals the opened one and is no longer modified.
  for (int step = 0; step < 4; ++step) ASSERT_TRUE(window_.Undo());
  EXPECT_EQ(pages->rowCount(), 3);
  EXPECT_EQ(pages->index(0, 0).data().toString(), "index.html");
  EXPECT_EQ(pages->index(2, 0).data().toString(), "services.html");
  EXPECT_FALSE(window_.isWindowModified());
  // The page put back draws its objects as before.
  EXPECT_EQ(PixelAt(Canvas(0).grab().toImage(), 22, 60), kVarnethPurple);
}

// The editor's pages change under the list: the window shows where the change is, and each
// page keeps its own view, at its new place.
TEST_F(EditorWindowTest, EachPageKeepsItsViewWhenPagesBeforeItGoAndComeBack) {
  // Kept as a pointer so that the checks below can tell the same view from a new one that merely
  // looks the same.
  CPageCanvas* services = &Canvas(2);
  Canvas(0);
  Canvas(2);
  // Called on the editor and not on the window, so the window has to learn of the change from the
  // editor. It then shows index 0, where the page went missing.
  Editor().RemovePage(0);
  EXPECT_EQ(window_.CurrentPage(), std::optional<std::size_t>(0));
  Canvas(1);
  EXPECT_EQ(window_.PageList()->currentIndex().row(), 1);
  EXPECT_EQ(window_.CurrentCanvas(), services);
  // The view stays the same object, but its page number follows the page from 2 down to 1, and
  // back to 2 after the undo.
  EXPECT_EQ(services->Page(), 1u);
  EXPECT_EQ(services->accessibleName(), "Page services.html");
  ASSERT_TRUE(window_.Undo());
  EXPECT_EQ(window_.PageList()->model()->rowCount(), 3);
  EXPECT_EQ(window_.CurrentCanvas()->accessibleName(), "Page index.html");
  EXPECT_EQ(window_.Canvas(2), services);
  EXPECT_EQ(services->Page(), 2u);
}

TEST_F(EditorWindowTest, TheLastPageCannotBeRemoved) {
  Canvas(0);
  // Two of the three pages go; with one left the action in the list's menu must be disabled.
  for (int page = 0; page < 2; ++page) ASSERT_TRUE(window_.RemovePage());
  const QAction* remove = nullptr;
  for (QAction* action : window_.PageList()->actions()) {
    if (action->text() == "Re&move Page") remove = action;
  }
  ASSERT_NE(remove, nullptr);
  EXPECT_FALSE(remove->isEnabled());
}

TEST_F(EditorWindowTest, SavesUnderAnotherNameChosenInTheDialog) {
  Drag(Canvas(0), QPoint(40, 40), QPoint(80, 40));
  const fs::path copy = Site() / "copy.json";
  AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    dialog.selectFile(QString::fromStdString(copy.string()));
    static_cast<QDialog&>(dialog).accept();
  });
  for (QAction* action : window_.findChildren<QAction*>()) {
    // trigger() returns only after the file dialog has been answered, so the checks below see the
    // finished save.
    if (action->text() == "Save &As...") action->trigger();
  }
  EXPECT_EQ(window_.windowTitle(), "copy.json[*] - zvhost");
  EXPECT_FALSE(window_.isWindowModified());
  // The copy holds the moved box, 20 + 40 = 60, while the file that was opened first keeps 20.
  EXPECT_EQ(ReadSiteDescription(copy).pages[0].objects[0].rect.left, 60);
  EXPECT_EQ(ReadSiteDescription(SiteFile()).pages[0].objects[0].rect.left, 20);
}

// A page whose objects cannot be loaded says why, and the others are edited as before.
TEST_F(EditorWindowTest, APageWithAMalformedRecordShowsWhyInItsPlace) {
  // The services page's round menu gets a record of its own, which is not one.
  std::string site = ReadBytes(SiteFile());
  // Finds the round menu by its position in the file; the search for the record then starts there,
  // so an earlier object using the same record is left alone. 23 is the length of the name
  // replaced.
  const std::size_t services = site.find("\"left\": 240");
  site.replace(site.find("records/orbalis-svg.rec", services), 23, "records/broken.rec");
  WriteBytes(SiteFile(), site);
  // The length is given because the bytes include zeros: without it the string would end after the
  // first byte.
  WriteBytes(Site() / "records/broken.rec", std::string("\x64\x00\x00\x00", 4));
  window_.OpenSite(SiteFile());
  // Null is how ShowPage reports a page that cannot be edited, which is why this test does not use
  // the fixture's Canvas().
  EXPECT_EQ(window_.ShowPage(2), nullptr);
  const QList<QLabel*> labels = window_.findChildren<QLabel*>();
  const bool told = std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
    return label->isVisible() && label->text().contains("broken.rec");
  });
  EXPECT_TRUE(told);
  // Placing is switched off for the broken page only and comes back as soon as a page that loads
  // is shown.
  EXPECT_FALSE(window_.PlacingAction("Orbalis")->isEnabled());
  EXPECT_NE(window_.ShowPage(1), nullptr);
  EXPECT_TRUE(window_.PlacingAction("Orbalis")->isEnabled());
}

TEST_F(EditorWindowTest, MakesANewSiteInAFolderChosenAndOpensIt) {
  const fs::path folder = scratch_.Path() / "new";
  fs::create_directory(folder);
  AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "New Site");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    dialog.selectFile(QString::fromStdString(folder.string()));
    static_cast<QDialog&>(dialog).accept();
  });
  for (QAction* action : window_.findChildren<QAction*>()) {
    if (action->text() == "&New Site...") action->trigger();
  }
  ASSERT_NE(window_.Editor(), nullptr);
  EXPECT_EQ(window_.Editor()->Site().siteFile, folder / "site.json");
  EXPECT_EQ(window_.windowTitle(), "site.json[*] - zvhost");
  EXPECT_FALSE(window_.isWindowModified());
  EXPECT_EQ(window_.PageList()->model()->rowCount(), 1);
  EXPECT_EQ(window_.CurrentCanvas()->accessibleName(), "Page index.html");
  EXPECT_EQ(Editor().ObjectCount(0), 1u);
  // A new site starts with one page and one object, whose record is written at once; the window is
  // therefore unmodified without a save.
  EXPECT_TRUE(fs::is_regular_file(folder / "records/menu.rec"));

  // Into a folder with a site already, its files are kept and the user reads which.
  WriteBytes(folder / "content/index.html", "<p>Mine</p>\n");
  QString told;
  AnswerNextModal<QMessageBox>([&told](QMessageBox& message) {
    told = message.text();
    message.accept();
  });
  // The folder is passed in directly, so no folder dialog opens; the only modal window is the
  // message naming the file that was kept.
  ASSERT_TRUE(window_.NewSite(folder));
  EXPECT_TRUE(told.contains(QString::fromStdString((folder / "content/index.html").string()))) << told.toStdString();
  EXPECT_EQ(ReadBytes(folder / "content/index.html"), "<p>Mine</p>\n");
}

// The pages of a site of any size are listed at once; a page's objects are loaded when it shows.
TEST(EditorWindowLargeSiteTest, ListsEveryPageAndLoadsOnlyThoseShown) {
  const TemporaryFolder scratch("zvhost-window-large");
  const fs::path site = WriteGeneratedSite(scratch.Path() / "site", 2000, GeneratedRecords::kShared);
  CPluginSet plugins{fs::path(ZV_PLUGIN_DIR)};
  std::ostringstream warnings;
  CEditorWindow window(plugins, warnings);
  window.OpenSite(site);
  window.show();
  EXPECT_EQ(window.PageList()->model()->rowCount(), 2000);
  EXPECT_EQ(window.PageList()->model()->index(1999, 0).data().toString(), "page-02000.html");
  // Opening a site shows its first page, so that one is loaded, and its neighbour is not.
  EXPECT_TRUE(window.Editor()->IsPageLoaded(0));
  EXPECT_FALSE(window.Editor()->IsPageLoaded(1));
  // Row 1500 is the file page-01501.html, as the names count from 1. The jump must load that page
  // alone and not those passed on the way.
  window.PageList()->setCurrentIndex(window.PageList()->model()->index(1500, 0));
  EXPECT_EQ(window.CurrentCanvas()->accessibleName(), "Page page-01501.html");
  EXPECT_TRUE(window.Editor()->IsPageLoaded(1500));
  EXPECT_FALSE(window.Editor()->IsPageLoaded(1499));
}

// The real plug-ins and the tests' own in one plug-in folder: a site names plug-ins of its
// plug-in folder only.
fs::path PluginFolderWithTestSheet() {
  // Static, so the folder is made on the first call and stays until the program ends; later tests
  // get the same one.
  static const TemporaryFolder folder("zvhost-window-plugins");
  for (const fs::path& plugin : {fs::path(ZV_PLUGIN_DIR) / "Orbalis.zvx", fs::path(ZV_PLUGIN_DIR) / "Varneth.zvx64",
                                 fs::path(ZV_TEST_SHEET_PLUGIN_PATH)}) {
    const fs::path link = folder.Path() / plugin.filename();
    // symlink_status looks at the link and not at its target. The check is needed because
    // create_symlink fails when the name is already taken, as it is from the second call on.
    if (!fs::exists(fs::symlink_status(link))) fs::create_symlink(plugin, link);
  }
  return folder.Path();
}

// A site whose one object is of the tests' plug-in, with a sheet of one field.
class EditorWindowSheetTest : public EditorWindowTest {
 protected:
  EditorWindowSheetTest() : EditorWindowTest(PluginFolderWithTestSheet()) {
    // The stream is a temporary, destroyed at the end of this statement, so the file is written
    // out and closed before OpenSite reads it. The record it names does not exist yet.
    std::ofstream(Site() / "sheet.json") << R"({"pages": [{"file": "index.html",
      "title": "Home", "objects": [{"plugin": ")"
                                         << fs::path(ZV_TEST_SHEET_PLUGIN_PATH).filename().string()
                                         << R"(", "id": "menu",
      "rect": {"left": 10, "top": 10, "width": 100, "height": 100}, "record": "records/sheet.rec"}]}]})";
    window_.OpenSite(Site() / "sheet.json");
  }
  // Double-clicks the object and answers its sheet.
  void EditWith(std::function<void(QDialog&)> answer) {
    AnswerNextModal<QDialog>([this, answer](QDialog& sheet) {
      EXPECT_EQ(sheet.parentWidget(), &window_);  // modal to the host's window
      EXPECT_EQ(sheet.windowTitle(), "Test Sheet");
      answer(sheet);
    });
    // (50, 50) lies inside the box from 10 to 110. The double click returns only once the sheet
    // has been closed, so the answer must be armed first.
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  }
};

TEST_F(EditorWindowSheetTest, DoubleClickOpensTheSheetAndOkSavesTheRecordAtOnceWhileCancelKeepsIt) {
  const fs::path record = Site() / "records/sheet.rec";
  EditWith([](QDialog& sheet) {
    sheet.findChild<QLineEdit*>()->setText("00FF00");
    sheet.reject();
  });
  // Cancel must not create the record file either, though the field had been changed.
  EXPECT_FALSE(fs::exists(record));
  EXPECT_EQ(PixelAt(Canvas().grab().toImage(), 60, 20), kMenuGrey);

  EditWith([](QDialog& sheet) {
    sheet.findChild<QLineEdit*>()->setText("00FF00");
    sheet.accept();
  });
  EXPECT_TRUE(fs::is_regular_file(record));
  EXPECT_EQ(PixelAt(Canvas().grab().toImage(), 60, 20), 0x00FF00u);
  // The record is saved; the layout itself did not change.
  EXPECT_FALSE(window_.isWindowModified());

  // Undo writes the record again as it was before the sheet, Redo as the sheet left it.
  const std::string green = ReadBytes(record);
  ASSERT_TRUE(window_.Undo());
  EXPECT_EQ(PixelAt(Canvas().grab().toImage(), 60, 20), kMenuGrey);
  // Undo rewrites the record with its earlier content; the file is not removed, although there was
  // none before the first OK.
  EXPECT_NE(ReadBytes(record), green);
  ASSERT_TRUE(window_.Redo());
  EXPECT_EQ(ReadBytes(record), green);
  EXPECT_EQ(PixelAt(Canvas().grab().toImage(), 60, 20), 0x00FF00u);
  EXPECT_FALSE(window_.isWindowModified());
}

// The every-field site names an icon font library: the Orbalis sheet offers its fonts.
TEST_F(EditorWindowTest, HandsTheSheetsTheSitesIconFontLibrary) {
  const fs::path fixtures = ZV_FIXTURES_DIR;
  fs::copy(fixtures / "site-every-field", scratch_.Path() / "every", fs::copy_options::recursive);
  // The icons go beside the site folder, as they lie beside it among the fixtures, so that a
  // relative path from the site still leads to them.
  fs::copy(fixtures / "icons", scratch_.Path() / "icons", fs::copy_options::recursive);
  window_.OpenSite(scratch_.Path() / "every/site.json");
  QStringList offered;
  bool enabled = false;
  AnswerNextModal<QDialog>([&](QDialog& sheet) {
    for (QComboBox* list : sheet.findChildren<QComboBox*>()) {
      // The sheet has other lists as well; the accessible name picks out the one for the icon
      // font.
      if (list->accessibleName() != "Icon Font:") continue;
      enabled = list->isEnabled();
      for (int i = 0; i < list->count(); ++i) offered.append(list->itemText(i));
    }
    sheet.reject();
  });
  // The result is true although the sheet was cancelled: it tells that the sheet was shown, not
  // that something changed.
  ASSERT_TRUE(window_.EditObject(0, 0));
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(offered.contains("Font Awesome")) << offered.join(", ").toStdString();
  EXPECT_TRUE(offered.contains("Arrows")) << offered.join(", ").toStdString();
}

}  // namespace

// The Preview's server, as the browser it opens meets it.
class EditorPreviewTest : public EditorWindowTest {
 protected:
  EditorPreviewTest() {
    window_.SetAddressOpener([this](const std::string& address) {
      opened_.push_back(address);
      return DesktopOpenResult::kOpened;
    });
  }

  // The port of the address the last Preview opened.
  int Port() const {
    const std::string& address = opened_.back();
    return std::stoi(address.substr(address.rfind(':') + 1));
  }
  std::string Page(const std::string& file) const {
    return ExchangeRaw(Port(), "GET /" + file + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").body;
  }
  // What the pages heard, once the text is among it; the window's events go on meanwhile.
  static std::string HeardOnceItSays(CLiveEvents& events, std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string heard;
    // Takes turns between running the window's event loop and listening briefly. At the deadline
    // it returns what was heard so far, so the caller's own check fails instead of the test
    // hanging.
    while (heard.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      QTest::qWait(5);
      heard = events.Until(text, std::chrono::milliseconds(5));
    }
    return heard;
  }

  std::vector<std::string> opened_;
};

TEST_F(EditorPreviewTest, F5ShowsThePageInTheBrowserAndItFollowsMovesSheetsAndSaves) {
  // Shortcuts reach an active window only.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  QTest::keyClick(&Canvas(1), Qt::Key_F5);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_TRUE(opened_[0].starts_with("http://127.0.0.1:")) << opened_[0];
  EXPECT_TRUE(opened_[0].ends_with("/about.html")) << opened_[0];
  EXPECT_NE(Page("about.html").find("data-page=\"about.html\""), std::string::npos);
  // Connected before the first change, so that no event is missed. The changes heard below are
  // numbered 2, 3 and 4.
  CLiveEvents events(Port());

  // A move, not saved: its page is published again as the window shows it.
  Drag(Canvas(1), QPoint(40, 40), QPoint(52, 40));
  EXPECT_NE(HeardOnceItSays(events, "\"change\":2").find(R"("pages":["about.html"])"), std::string::npos);
  // Fetched only after the event arrived, when the new page is already being served: 20 + 12 = 32.
  EXPECT_NE(Page("about.html").find("left: min(32px, "), std::string::npos);
  events.Forget();

  // A sheet's OK writes the record: every page that uses it follows.
  ASSERT_TRUE(Editor().Edit(1, 1, [](CExtensionInterface& object) { object.SetURL(0, u"https://example.com/"); }));
  // The object edited is on about.html, but index.html uses the same record, so both pages are
  // named and services.html is not.
  EXPECT_NE(HeardOnceItSays(events, "\"change\":3").find(R"("pages":["index.html","about.html"])"), std::string::npos);
  EXPECT_NE(Page("index.html").find("https://example.com/"), std::string::npos);
  events.Forget();

  // A save changes what no page shows; a second Preview shows the page again, on the same server.
  ASSERT_TRUE(window_.Save());
  EXPECT_NE(HeardOnceItSays(events, "\"change\":4").find(R"("failure":"","pages":[])"), std::string::npos);
  QTest::keyClick(&Canvas(2), Qt::Key_F5);
  ASSERT_EQ(opened_.size(), 2u);
  // Everything before the last slash, port included, must be the same: the second Preview uses the
  // running server.
  EXPECT_EQ(opened_[1], opened_[0].substr(0, opened_[0].rfind('/')) + "/services.html");

  // Closing the window stops the server.
  const int port = Port();
  // Nothing is unsaved after the Save above, so closing asks no question, which would block here
  // without an armed answer.
  EXPECT_TRUE(window_.close());
  EXPECT_EQ(ConnectToLoopback(port), -1);
}

TEST_F(EditorPreviewTest, WhenNoBrowserShowsThePreviewTheUserReadsItsAddress) {
  window_.SetAddressOpener([this](const std::string& address) {
    opened_.push_back(address);
    return DesktopOpenResult::kNotStarted;
  });
  QString told;
  AnswerNextModal<QMessageBox>([&told](QMessageBox& message) {
    told = message.text();
    message.accept();
  });
  ASSERT_TRUE(window_.Preview());
  EXPECT_TRUE(told.contains(QString::fromStdString(opened_.back()))) << told.toStdString();
  EXPECT_TRUE(told.contains("the desktop could not be asked to open it")) << told.toStdString();
  // The server keeps running although no browser could be started, so the address in the message
  // works when the user types it in.
  EXPECT_EQ(ExchangeRaw(Port(), "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").status, 200);
}
