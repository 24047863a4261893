// A JPEG image: the data read is kept and written back unchanged until the pixels change;
// new pixels are compressed at CompressionQuality in the pixel format chosen.
#pragma once
#include "toolkit/graphics/tgraphic.h"

namespace qv {

enum TJPEGPixelFormat { jf24Bit, jf8Bit };

class TJPEGImage : public TGraphic {
  QV_CLASS(TJPEGImage)
 public:
  void Assign(TPersistent* source) override;
  void LoadFromBytes(const std::string& bytes) override;
  std::string SaveToBytes() const override;
  int CompressionQuality() const { return quality_; }
  void SetCompressionQuality(int v) { quality_ = v; }
  TJPEGPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TJPEGPixelFormat v);
  bool Grayscale() const { return pixelFormat_ == jf8Bit; }

  void ReadData(const std::string& bytes) override { LoadFromBytes(WithoutSizePrefix(bytes)); }
  std::string WriteData() const override { return SizePrefixed(SaveToBytes()); }

 protected:
  const char* FormatName() const override { return "JPEG"; }
  const char* LoadHint() const override { return "JPEG"; }
  void ImageReplaced() override;

 private:
  std::string data_;
  int quality_ = 90;
  TJPEGPixelFormat pixelFormat_ = jf24Bit;
};

}  // namespace qv
