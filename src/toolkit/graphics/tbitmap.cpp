#include "toolkit/graphics/tbitmap.h"

#include "toolkit/backend/timagepeer.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TBitmap, TGraphic, {})

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

TCanvas* TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    canvas_->SetTargetImage(Image());
  }
  return canvas_.get();
}

// Loaded images may be paletted or without alpha; the canvas draws into 32-bit colour.
void TBitmap::ImageReplaced() {
  if (Image() && !Empty()) Image()->MakeTrueColor();
}

// Default: the colour of the bottom-left pixel, as the toolkit takes it.
TColor TBitmap::TransparentColor() const {
  if (transparentColor_ != clDefault || Empty()) return transparentColor_;
  return Image()->Pixel(0, Height() - 1);
}

}  // namespace qv
