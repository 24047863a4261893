/*
 * Keeps a bitmap's transparency settings and pixel format over the image held by TGraphic, hands
 * out a canvas made on first use that draws into that image, and for drawing builds a cached copy
 * with the transparent colour removed. Canvas drawing, a new image or a transparency change drops
 * that copy, so the next DrawImage rebuilds it.
 */
#include "toolkit/graphics/tbitmap.h"

#include "toolkit/backend/graphicsbackend.h"
#include "toolkit/backend/timagepeer.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TBitmap, TGraphic, {})

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::Assign(TPersistent* source) {
  // Only another TBitmap carries these settings; TGraphic::Assign then runs for every source.
  if (auto* b = As<TBitmap>(source)) {
    transparentColor_ = b->transparentColor_;
    transparentMode_ = b->transparentMode_;
    pixelFormat_ = b->pixelFormat_;
  }
  TGraphic::Assign(source);
}

TCanvas* TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    canvas_->SetTargetImage(Image());
    canvas_->OnChange = MakeMethod(&CanvasChanged, this);
  }
  return canvas_.get();
}

// Static so it can be stored as a method with the bitmap passed as data; drawing on the canvas
// drops the masked copy and raises Changed.
void TBitmap::CanvasChanged(void* data, TObject*) {
  auto* self = static_cast<TBitmap*>(data);
  self->masked_.reset();
  self->Changed();
}

// Loaded images may be paletted or without alpha; the canvas draws into 32-bit colour.
void TBitmap::ImageReplaced() {
  masked_.reset();
  // An empty image is left as it is.
  if (Image() && !Empty()) Image()->MakeTrueColor();
}

TColor TBitmap::TransparentColor() const {
  // A fixed colour of clDefault falls back to the automatic choice: the pixel at column 0 of the
  // last row, e.g. row 99 of a bitmap 100 pixels high.
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  if (Empty()) return clDefault;
  return Image()->Pixel(0, Height() - 1);
}

void TBitmap::SetTransparentColor(TColor v) {
  transparentColor_ = v;
  // Setting clDefault switches back to tmAuto, any other colour to tmFixed.
  transparentMode_ = v == clDefault ? tmAuto : tmFixed;
  masked_.reset();
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode v) {
  if (transparentMode_ == v) return;
  transparentMode_ = v;
  // The fixed colour is forgotten, so a later switch to tmFixed without a new colour keeps using
  // the automatic colour.
  if (v == tmAuto) transparentColor_ = clDefault;
  masked_.reset();
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat v) {
  if (pixelFormat_ == v) return;
  pixelFormat_ = v;
  Changed();
}

const TImagePeer* TBitmap::DrawImage() const {
  // Opaque or empty bitmaps are drawn straight from the image.
  if (!Transparent() || Empty()) return Image();
  TColor c = TransparentColor();
  // The copy is rebuilt when missing or made for another colour, as in tmAuto when the corner
  // pixel differs from before.
  if (!masked_ || maskedColor_ != c) {
    masked_ = GraphicsBackend::CreateImage();
    masked_->Assign(*Image());
    masked_->MakeColorTransparent(c);
    maskedColor_ = c;
  }
  return masked_.get();
}

}  // namespace qv
