// zv_ui_gallery OUTDIR [SHOT...]: runs every registered shot (or the named ones) on the
// offscreen platform and writes their pictures into OUTDIR. Fails when a shot names no
// picture or a picture cannot be written.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>

#include "tests/gallery/GalleryShot.h"
#include "tests/widgets/WidgetTestEnvironment.h"

namespace {

// A local static is built on the first call, so shots can register during static initialisation
// whatever the order of the source files. The map also makes shots run in name order, not in the
// order given on the command line.
std::map<std::string, GalleryShotFunction>& Shots() {
  static std::map<std::string, GalleryShotFunction> shots;
  return shots;
}

class CFolderCamera : public CGalleryCamera {
 public:
  explicit CFolderCamera(QDir folder) : folder_(std::move(folder)) {}

  void Take(const QString& name, QWidget& window) override {
    if (!window.isVisible()) window.show();
    // Handling one event can post others, such as layout and paint requests, so a few rounds run
    // before the window is grabbed.
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    const QString path = folder_.filePath(name + ".png");
    if (window.grab().toImage().save(path)) {
      ++pictures_;
      std::printf("%s\n", qPrintable(path));
    } else {
      std::fprintf(stderr, "zv_ui_gallery: cannot write %s\n", qPrintable(path));
      // A failed write does not stop the run by itself; main turns the flag into exit code 1 at
      // the end.
      failed_ = true;
    }
  }
  int Pictures() const { return pictures_; }
  bool Failed() const { return failed_; }

 private:
  QDir folder_;
  int pictures_ = 0;
  bool failed_ = false;
};

}  // namespace

bool RegisterGalleryShot(const char* name, GalleryShotFunction shot) {
  // emplace keeps the first shot when a name is registered twice.
  Shots().emplace(name, std::move(shot));
  return true;
}

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform when constructed. A value already set
  // in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const WidgetTestEnvironment environment;
  if (argc < 2) {
    std::fprintf(stderr, "usage: zv_ui_gallery OUTDIR [SHOT...]\n");
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "zv_ui_gallery: cannot make %s\n", argv[1]);
    return 1;
  }
  CFolderCamera camera(folder);
  for (const auto& [name, shot] : Shots()) {
    // With only OUTDIR given, argc is 2 and every shot runs; otherwise a shot needs its exact name
    // among the arguments.
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted = wanted || name == argv[i];
    if (!wanted) continue;
    const int before = camera.Pictures();
    shot(camera);
    // Only written pictures are counted, so a shot whose writes all fail ends the run here too.
    if (camera.Pictures() == before) {
      std::fprintf(stderr, "zv_ui_gallery: shot %s took no picture\n", name.c_str());
      return 1;
    }
  }
  return camera.Failed() ? 1 : 0;
}
