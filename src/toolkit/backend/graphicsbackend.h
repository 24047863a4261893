// Images and drawing surfaces over them, made by the window system's part, which registers
// its factories at start. Without them graphics stay empty and drawing does nothing.
#pragma once
#include <memory>
#include "toolkit/backend/tcanvaspeer.h"
#include "toolkit/backend/timagepeer.h"

namespace qv {

class GraphicsBackend {
 public:
  struct Factories {
    std::unique_ptr<TImagePeer> (*CreateImage)() = nullptr;
    // A canvas drawing into image; the image outlives it.
    std::unique_ptr<TCanvasPeer> (*CreateImageCanvas)(TImagePeer& image) = nullptr;
    // The w x h block of the screen at x, y (the whole virtual desktop) into image.
    bool (*GrabScreen)(int x, int y, int w, int h, TImagePeer& image) = nullptr;
  };
  static void Register(const Factories& factories);
  static std::unique_ptr<TImagePeer> CreateImage();
  static std::unique_ptr<TCanvasPeer> CreateImageCanvas(TImagePeer& image);
  static bool GrabScreen(int x, int y, int w, int h, TImagePeer& image);
};

}  // namespace qv
