// A Windows metafile (WMF, with or without the placeable header, or EMF): its data and size
// are kept and written back; no renderer for it exists here, so drawing it fails clearly.
#pragma once
#include "toolkit/graphics/tgraphic.h"

namespace qv {

class TMetafile : public TGraphic {
  QV_CLASS(TMetafile)
 public:
  void Assign(TPersistent* source) override;
  bool Empty() const override { return data_.empty(); }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetSize(int width, int height) override;
  void LoadFromBytes(const std::string& bytes) override;
  std::string SaveToBytes() const override { return data_; }
  bool Enhanced() const { return enhanced_; }
  const TImagePeer* DrawImage() const override;
  void CheckDrawable() const override;

 private:
  std::string data_;
  int width_ = 0, height_ = 0;
  bool enhanced_ = true;
};

}  // namespace qv
