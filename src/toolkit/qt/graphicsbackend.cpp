// Registers the Qt images and image canvases with the graphics backend at start.
#include "toolkit/backend/graphicsbackend.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include "toolkit/qt/qtcanvaspeer.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

namespace {
std::unique_ptr<TImagePeer> CreateImage() { return std::make_unique<QtImagePeer>(); }

std::unique_ptr<TCanvasPeer> CreateImageCanvas(TImagePeer& image) {
  // The image must be a QtImagePeer, because it is cast statically; the canvas draws straight into
  // that peer's QImage.
  return std::make_unique<QtCanvasPeer>(static_cast<QtImagePeer&>(image).Image());
}

bool GrabScreen(int x, int y, int w, int h, TImagePeer& image) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || w <= 0 || h <= 0) return false;
  // Grabs a region of the whole primary screen (window id 0) as ARGB32 and replaces the image with
  // it; a null capture leaves the image untouched and returns false.
  QImage shot = screen->grabWindow(0, x, y, w, h).toImage().convertToFormat(QImage::Format_ARGB32);
  if (shot.isNull()) return false;
  static_cast<QtImagePeer&>(image).Image() = shot;
  return true;
}

// Registers the factories during static initialisation, before any image is created.
[[maybe_unused]] const bool g_registered = [] {
  GraphicsBackend::Register({&CreateImage, &CreateImageCanvas, &GrabScreen});
  return true;
}();
}  // namespace

}  // namespace qv
