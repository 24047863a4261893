// Registers the Qt images and image canvases with the graphics backend at start.
#include "toolkit/backend/graphicsbackend.h"

#include "toolkit/qt/qtcanvaspeer.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

namespace {
std::unique_ptr<TImagePeer> CreateImage() { return std::make_unique<QtImagePeer>(); }

std::unique_ptr<TCanvasPeer> CreateImageCanvas(TImagePeer& image) {
  return std::make_unique<QtCanvasPeer>(static_cast<QtImagePeer&>(image).Image());
}

[[maybe_unused]] const bool g_registered = [] {
  GraphicsBackend::Register({&CreateImage, &CreateImageCanvas});
  return true;
}();
}  // namespace

}  // namespace qv
