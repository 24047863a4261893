// A QImage behind a bitmap, icon or PNG image.
#pragma once
#include <QImage>
#include "toolkit/backend/timagepeer.h"

namespace qv {

class QtImagePeer : public TImagePeer {
 public:
  // The image of a graphic made by this backend.
  static const QImage& Of(const TImagePeer& peer) { return static_cast<const QtImagePeer&>(peer).image_; }
  QImage& Image() { return image_; }

  void Assign(const TImagePeer& source) override { image_ = Of(source); }
  bool Empty() const override { return image_.isNull(); }
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void SetSize(int width, int height) override;
  bool Load(const std::string& bytes) override;
  std::string Save(const char* format) const override;
  void MakeTrueColor() override;
  TColor Pixel(int x, int y) const override;

 private:
  QImage image_;
};

}  // namespace qv
