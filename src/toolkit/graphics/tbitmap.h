// A raster image with a canvas to draw on.
#pragma once
#include <memory>
#include "toolkit/graphics/tgraphic.h"

namespace qv {

class TCanvas;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
  QV_CLASS(TBitmap)
 public:
  TBitmap();
  ~TBitmap() override;
  void Assign(TPersistent* source) override;
  TCanvas* Canvas();
  // tmAuto: the bottom-left pixel's colour; tmFixed: the colour set.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor v);
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode v);
  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat v);
  // With Transparent set, the pixels of the transparent colour are left out when drawn.
  const TImagePeer* DrawImage() const override;

  void ReadData(const std::string& bytes) override { LoadFromBytes(WithoutSizePrefix(bytes)); }
  std::string WriteData() const override { return SizePrefixed(SaveToBytes()); }

 protected:
  void ImageReplaced() override;

 private:
  static void CanvasChanged(void* data, TObject* sender);
  std::unique_ptr<TCanvas> canvas_;
  TColor transparentColor_ = clDefault;
  TTransparentMode transparentMode_ = tmAuto;
  TPixelFormat pixelFormat_ = pfDevice;
  mutable std::unique_ptr<TImagePeer> masked_;  // DrawImage's copy, made on demand
  mutable TColor maskedColor_ = clNone;
};

}  // namespace qv
