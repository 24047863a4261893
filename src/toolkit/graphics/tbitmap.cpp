#include "toolkit/graphics/tbitmap.h"

#include <QImage>
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TBitmap, TGraphic, {})

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

TCanvas* TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    canvas_->SetTargetImage(&Image());
  }
  return canvas_.get();
}

void TBitmap::ImageReplaced() {
  if (Image().format() != QImage::Format_ARGB32 && !Image().isNull())
    Image() = Image().convertToFormat(QImage::Format_ARGB32);
  if (canvas_) canvas_->SetTargetImage(&Image());
}

// Default: the colour of the bottom-left pixel, as the toolkit takes it.
TColor TBitmap::TransparentColor() const {
  if (transparentColor_ != clDefault || Empty()) return transparentColor_;
  QRgb c = Image().pixel(0, Height() - 1);
  return TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

}  // namespace qv
