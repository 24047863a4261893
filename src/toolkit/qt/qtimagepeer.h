// A QImage behind a bitmap, icon or PNG image.
#pragma once
#include <QImage>
#include "toolkit/backend/timagepeer.h"

namespace qv {

class QtImagePeer : public TImagePeer {
 public:
  QtImagePeer() = default;
  explicit QtImagePeer(QImage image) : image_(std::move(image)) {}
  // The image of a graphic made by this backend.
  static const QImage& Of(const TImagePeer& peer) { return static_cast<const QtImagePeer&>(peer).image_; }
  QImage& Image() { return image_; }

  void Assign(const TImagePeer& source) override { image_ = Of(source); }
  bool Empty() const override { return image_.isNull(); }
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void SetSize(int width, int height, bool clear) override;
  bool Load(const std::string& bytes, const char* format) override;
  std::vector<int> LoadFrames(const std::string& bytes, std::vector<std::unique_ptr<TImagePeer>>& frames) override;
  std::string Save(const char* format, int quality) const override;
  void MakeTrueColor() override;
  void MakeGrayscale() override;
  void Fill(TColor color) override;
  void MakeColorTransparent(TColor color) override;
  void ApplyMask(const TImagePeer& mask) override;
  bool HasAlpha() const override;
  TColor Pixel(int x, int y) const override;
  int Alpha(int x, int y) const override;
  void SetPixel(int x, int y, TColor color) override;

 private:
  QImage image_;
};

// GIF data of an image (Qt reads GIF but does not write it): 256 colours at most, fully
// transparent pixels as the transparent index.
QByteArray EncodeGif(const QImage& image);

}  // namespace qv
