#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "host/base/HostFiles.h"
#include "host/gui/CEditorWindow.h"
#include "host/gui/CPageCanvas.h"
#include "host/plugins/CPluginSet.h"
#include "host/site/CSiteEditor.h"
#include "host/site/SiteFileReader.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr QRgb kMenuGrey = 0x424242;  // a new object's colour
constexpr QRgb kPageWhite = 0xFFFFFF;
// The colours of the demo's records.
constexpr QRgb kVarnethPurple = 0x6A1B9A;
constexpr QRgb kOrbalisBlue = 0x1565C0;

QRgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Runs `answer` on the next modal window of the kind Modal as soon as it is open (a sheet, a
// message box, a progress dialog), from inside the nested event loop that shows it; modal
// windows of other kinds are left alone. One still unanswered after the deadline fails the
// test and is closed, so that a test never hangs.
template <typename Modal>
void AnswerNextModal(std::function<void(Modal&)> answer,
                     std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
  auto* timer = new QTimer;
  timer->setInterval(0);  // at the first turn of the event loop that shows the window
  const auto giveUp = std::chrono::steady_clock::now() + deadline;
  QObject::connect(timer, &QTimer::timeout, [timer, answer, giveUp] {
    auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
    const bool late = std::chrono::steady_clock::now() > giveUp;
    if (modal == nullptr && !late) return;
    timer->stop();
    timer->deleteLater();
    if (modal != nullptr && !late) return answer(*modal);
    ADD_FAILURE() << "no " << Modal::staticMetaObject.className() << " to answer in time";
    if (QWidget* open = QApplication::activeModalWidget()) open->close();
  });
  timer->start();
}

// The editor window on a copy of the demo site, with the real plug-ins.
class EditorWindowTest : public testing::Test {
 protected:
  explicit EditorWindowTest(fs::path pluginFolder = ZV_PLUGIN_DIR)
      : plugins_(std::move(pluginFolder)), window_(plugins_, warnings_) {
    fs::copy(ZV_DEMO_SOURCE_DIR, Site(), fs::copy_options::recursive);
    window_.OpenSite(SiteFile());
    window_.show();
  }
  fs::path Site() const { return scratch_.Path() / "demo"; }
  fs::path SiteFile() const { return Site() / "site.json"; }
  CPageCanvas& Canvas(std::size_t page = 0) { return *window_.Canvas(page); }
  CSiteEditor& Editor() { return *window_.Editor(); }
  void Drag(CPageCanvas& canvas, QPoint from, QPoint to) {
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&canvas, (from + to) / 2);
    QTest::mouseMove(&canvas, to);
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, to);
  }

  TemporaryFolder scratch_{"zvhost-window-test"};
  CPluginSet plugins_;
  std::ostringstream warnings_;
  CEditorWindow window_;
};

TEST_F(EditorWindowTest, ShowsThePagesAsTabsAndThePluginsOnTheToolbarWithTheirOwnPictures) {
  const auto* tabs = window_.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "index.html");
  EXPECT_EQ(tabs->tabText(2), "services.html");
  EXPECT_EQ(tabs->tabToolTip(1), "Zelvora menus: about us");
  EXPECT_EQ(window_.windowTitle(), "site.json[*] - zvhost");
  EXPECT_FALSE(window_.isWindowModified());
  for (const QString& name : {QStringLiteral("Orbalis"), QStringLiteral("Varneth")}) {
    QAction* action = window_.PlacingAction(name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    EXPECT_TRUE(action->isEnabled());
    // The 16 x 16 picture the plug-in hands over, as it hands it over.
    EXPECT_FALSE(action->icon().isNull());
    const QImage picture = action->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(picture.size(), QSize(16, 16));
    EXPECT_NE(picture.pixel(8, 8), picture.pixel(0, 0)) << name.toStdString();
  }
  EXPECT_EQ(Canvas(0).accessibleName(), "Page index.html");
}

TEST_F(EditorWindowTest, DrawsEveryObjectWithItsOwnPreviewInItsBox) {
  const QImage page = Canvas(0).grab().toImage();
  // The Varneth trigger at 20, 20 (48 x 48) and the round Orbalis button at 1000, 20 (64 wide).
  EXPECT_EQ(PixelAt(page, 22, 60), kVarnethPurple);
  EXPECT_EQ(PixelAt(page, 1032, 30), kOrbalisBlue);
  EXPECT_EQ(PixelAt(page, 1002, 22), kPageWhite);  // outside the circle
  EXPECT_EQ(PixelAt(page, 500, 500), kPageWhite);
  EXPECT_GE(page.width(), 1064 + CPageCanvas::kMargin);
}

TEST_F(EditorWindowTest, MovesABoxDraggedWithTheMouseAndResizesItByItsHandleNoSmallerThanTheMinimum) {
  CPageCanvas& canvas = Canvas(0);
  Drag(canvas, QPoint(40, 40), QPoint(140, 90));
  EXPECT_EQ(Editor().Description(0, 0).rect, (RECT{120, 70, 168, 118}));
  EXPECT_EQ(canvas.Selected(), std::optional<std::size_t>(0));
  EXPECT_TRUE(window_.isWindowModified());

  // The bottom-right handle of the round menu (1000, 20, 64 x 400), dragged far up and left.
  canvas.Select(2);
  Drag(canvas, QPoint(1063, 419), QPoint(900, 0));
  const SIZE minimum = Editor().MinimumSize(0, 2);
  EXPECT_EQ(Editor().Description(0, 2).rect, (RECT{1000, 20, 1000 + minimum.cx, 20 + minimum.cy}));

  // Arrow keys move the selected box, by ten with Shift; Delete removes it.
  QTest::keyClick(&canvas, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&canvas, Qt::Key_Up);
  EXPECT_EQ(Editor().Description(0, 2).rect.left, 1010);
  EXPECT_EQ(Editor().Description(0, 2).rect.top, 19);
  QTest::keyClick(&canvas, Qt::Key_Delete);
  EXPECT_EQ(Editor().ObjectCount(0), 2u);
  EXPECT_EQ(canvas.Selected(), std::nullopt);
}

TEST_F(EditorWindowTest, PlacesANewObjectFromTheToolbarByAClickOrADrawnBoxAndSavesIt) {
  CPageCanvas& canvas = Canvas(1);
  window_.findChild<QTabWidget*>()->setCurrentIndex(1);
  QAction* orbalis = window_.PlacingAction("Orbalis");
  orbalis->trigger();
  EXPECT_TRUE(orbalis->isChecked());
  EXPECT_TRUE(canvas.IsPlacing());
  QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  EXPECT_FALSE(orbalis->isChecked());
  EXPECT_FALSE(canvas.IsPlacing());
  ASSERT_EQ(Editor().ObjectCount(1), 3u);
  EXPECT_EQ(Editor().Description(1, 2).rect, (RECT{300, 200, 364, 264}));
  EXPECT_EQ(Editor().Description(1, 2).id, "orbalis1");
  EXPECT_EQ(canvas.Selected(), std::optional<std::size_t>(2));

  window_.PlacingAction("Varneth")->trigger();
  Drag(canvas, QPoint(500, 460), QPoint(400, 400));
  ASSERT_EQ(Editor().ObjectCount(1), 4u);
  EXPECT_EQ(Editor().Description(1, 3).rect, (RECT{400, 400, 500, 460}));
  EXPECT_EQ(Editor().Description(1, 3).plugin, "varneth");

  // Escape ends placing without placing anything.
  window_.PlacingAction("Orbalis")->trigger();
  QTest::keyClick(&canvas, Qt::Key_Escape);
  EXPECT_FALSE(window_.PlacingAction("Orbalis")->isChecked());
  QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(700, 700));
  EXPECT_EQ(Editor().ObjectCount(1), 4u);

  EXPECT_TRUE(window_.isWindowModified());
  ASSERT_TRUE(window_.Save());
  EXPECT_FALSE(window_.isWindowModified());
  const SiteDescription saved = ReadSiteDescription(SiteFile());
  ASSERT_EQ(saved.pages[1].objects.size(), 4u);
  EXPECT_EQ(saved.pages[1].objects[3].id, "varneth1");
  EXPECT_TRUE(fs::is_regular_file(Site() / "records/varneth1.rec"));
}

TEST_F(EditorWindowTest, StoppingAPublishRunLeavesTheFolderAsItWasAndAFinishedOneOpensTheIndexPage) {
  const fs::path out = scratch_.Path() / "out";
  std::vector<fs::path> opened;
  window_.SetPublishFolderChooser([&] { return std::optional<fs::path>(out); });
  window_.SetPageOpener([&](const fs::path& page) {
    opened.push_back(page);
    return true;
  });

  AnswerNextModal<QProgressDialog>([](QProgressDialog& progress) {
    EXPECT_EQ(progress.maximum(), 3);
    progress.cancel();
  });
  EXPECT_FALSE(window_.Publish());
  EXPECT_FALSE(fs::exists(out));
  EXPECT_TRUE(opened.empty());

  ASSERT_TRUE(window_.Publish());
  EXPECT_TRUE(fs::is_regular_file(out / "services.html"));
  EXPECT_EQ(opened, std::vector<fs::path>{out / "index.html"});
  // What is published is the site as the window holds it, saved or not.
  Editor().Move(0, 0, RECT{333, 20, 381, 68});
  ASSERT_TRUE(window_.Publish());
  EXPECT_NE(ReadWholeFile(out / "index.html").find("333px"), std::string::npos);

  // Without a browser to show the page, the user is told where it is.
  window_.SetPageOpener([](const fs::path&) { return false; });
  QString told;
  AnswerNextModal<QMessageBox>([&told](QMessageBox& message) {
    told = message.text();
    message.accept();
  });
  EXPECT_TRUE(window_.Publish());
  EXPECT_TRUE(told.contains(QString::fromStdString((out / "index.html").string()))) << told.toStdString();
}

TEST_F(EditorWindowTest, AsksBeforeClosingWithUnsavedChangesAndStaysOpenWhenTheUserCancels) {
  Drag(Canvas(0), QPoint(40, 40), QPoint(50, 40));
  AnswerNextModal<QMessageBox>([](QMessageBox& question) { question.button(QMessageBox::Cancel)->click(); });
  EXPECT_FALSE(window_.close());
  EXPECT_TRUE(window_.isVisible());
  AnswerNextModal<QMessageBox>([](QMessageBox& question) { question.button(QMessageBox::Save)->click(); });
  EXPECT_TRUE(window_.close());
  EXPECT_EQ(ReadSiteDescription(SiteFile()).pages[0].objects[0].rect, (RECT{30, 20, 78, 68}));
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(EditorWindowTest, WithoutASiteOffersOnlyToOpenOne) {
  CEditorWindow empty(plugins_, warnings_);
  empty.show();
  EXPECT_EQ(empty.Editor(), nullptr);
  EXPECT_EQ(empty.CurrentCanvas(), nullptr);
  EXPECT_EQ(empty.windowTitle(), "zvhost");
  EXPECT_FALSE(empty.PlacingAction("Orbalis")->isEnabled());
  EXPECT_FALSE(empty.Save());
  EXPECT_FALSE(empty.Publish());
  for (QAction* action : empty.findChild<QToolBar*>("siteToolbar")->actions()) {
    EXPECT_EQ(action->isEnabled(), action->text() == "&Open Site...") << action->text().toStdString();
  }
}

// The real plug-ins and the tests' own in one plug-in folder: a site names plug-ins of its
// plug-in folder only.
fs::path PluginFolderWithTestSheet() {
  static const TemporaryFolder folder("zvhost-window-plugins");
  for (const fs::path& plugin : {fs::path(ZV_PLUGIN_DIR) / "Orbalis.zvx", fs::path(ZV_PLUGIN_DIR) / "Varneth.zvx64",
                                 fs::path(ZV_TEST_SHEET_PLUGIN_PATH)}) {
    const fs::path link = folder.Path() / plugin.filename();
    if (!fs::exists(fs::symlink_status(link))) fs::create_symlink(plugin, link);
  }
  return folder.Path();
}

// A site whose one object is of the tests' plug-in, with a sheet of one field.
class EditorWindowSheetTest : public EditorWindowTest {
 protected:
  EditorWindowSheetTest() : EditorWindowTest(PluginFolderWithTestSheet()) {
    std::ofstream(Site() / "sheet.json") << R"({"siteStructure": "site.xml", "pages": [{"file": "index.html",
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
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  }
};

TEST_F(EditorWindowSheetTest, DoubleClickOpensTheSheetAndOkSavesTheRecordAtOnceWhileCancelKeepsIt) {
  const fs::path record = Site() / "records/sheet.rec";
  EditWith([](QDialog& sheet) {
    sheet.findChild<QLineEdit*>()->setText("00FF00");
    sheet.reject();
  });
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
}

}  // namespace
