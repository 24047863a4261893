// A GIF image, animated when the data holds several frames: the data read is kept and
// written back unchanged until the pixels change; new pixels are written as a one-frame GIF.
#pragma once
#include <memory>
#include <vector>
#include "toolkit/graphics/tgraphic.h"

namespace qv {

class TGIFImage : public TGraphic {
  QV_CLASS(TGIFImage)
 public:
  TGIFImage();
  ~TGIFImage() override;
  void Assign(TPersistent* source) override;
  void LoadFromBytes(const std::string& bytes) override;
  std::string SaveToBytes() const override;
  // Frames of an animation (none for a still image) and each frame's delay in milliseconds.
  int FrameCount() const { return int(frames_.size()); }
  const TImagePeer* Frame(int i) const { return frames_[size_t(i)].get(); }
  int FrameDelay(int i) const { return delays_[size_t(i)]; }

 protected:
  const char* FormatName() const override { return "GIF"; }
  const char* LoadHint() const override { return "GIF"; }
  void ImageReplaced() override;

 private:
  std::string data_;
  std::vector<std::unique_ptr<TImagePeer>> frames_;
  std::vector<int> delays_;
  bool loading_ = false;
};

}  // namespace qv
