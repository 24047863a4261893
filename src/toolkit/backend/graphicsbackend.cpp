/*
 * Forwards image creation, image canvases and screen grabs to the factories that Register stored,
 * answering null or false when a factory is absent.
 */
#include "toolkit/backend/graphicsbackend.h"

namespace qv {

namespace {
// Constant-initialised, so a registration from any static initialiser finds it ready.
constinit GraphicsBackend::Factories g_factories{};
}  // namespace

// Replaces all three factories at once; a later call overwrites earlier ones, including with null
// entries.
void GraphicsBackend::Register(const Factories& factories) { g_factories = factories; }

std::unique_ptr<TImagePeer> GraphicsBackend::CreateImage() {
  return g_factories.CreateImage ? g_factories.CreateImage() : nullptr;
}

std::unique_ptr<TCanvasPeer> GraphicsBackend::CreateImageCanvas(TImagePeer& image) {
  return g_factories.CreateImageCanvas ? g_factories.CreateImageCanvas(image) : nullptr;
}

bool GraphicsBackend::GrabScreen(int x, int y, int w, int h, TImagePeer& image) {
  // With no factory registered, the image is left untouched.
  return g_factories.GrabScreen && g_factories.GrabScreen(x, y, w, h, image);
}

}  // namespace qv
