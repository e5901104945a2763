#pragma once
// A gallery shot shows one dialog or control as a user meets it and hands its pictures to
// the camera. Each shot file registers its shots with ZV_GALLERY_SHOT.

#include <QString>
#include <functional>

class QWidget;

class CGalleryCamera {
 public:
  virtual ~CGalleryCamera() = default;
  // Shows the window if it is hidden, lets pending layout and painting run, and writes the
  // picture of its whole frame as NAME.png.
  virtual void Take(const QString& name, QWidget& window) = 0;
};

using GalleryShotFunction = std::function<void(CGalleryCamera&)>;

// Registers a shot; answers true so that registration can initialise a static.
bool RegisterGalleryShot(const char* name, GalleryShotFunction shot);

#define ZV_GALLERY_CONCAT_INNER(a, b) a##b
#define ZV_GALLERY_CONCAT(a, b) ZV_GALLERY_CONCAT_INNER(a, b)
#define ZV_GALLERY_SHOT(name)                                                          \
  static void ZV_GALLERY_CONCAT(GalleryShot_, name)(CGalleryCamera&);                  \
  [[maybe_unused]] static const bool ZV_GALLERY_CONCAT(galleryShotRegistered_, name) = \
      RegisterGalleryShot(#name, &ZV_GALLERY_CONCAT(GalleryShot_, name));              \
  static void ZV_GALLERY_CONCAT(GalleryShot_, name)(CGalleryCamera & camera)
