// A raster image with a canvas to draw on.
#pragma once
#include <memory>
#include "toolkit/graphics/tgraphic.h"

namespace qv {

class TCanvas;

class TBitmap : public TGraphic {
  QV_CLASS(TBitmap)
 public:
  TBitmap();
  ~TBitmap() override;
  TCanvas* Canvas();
  TColor TransparentColor() const;
  void SetTransparentColor(TColor v) { transparentColor_ = v; }

 protected:
  void ImageReplaced() override;

 private:
  std::unique_ptr<TCanvas> canvas_;
  TColor transparentColor_ = clDefault;
};

}  // namespace qv
