// An icon image (saved as ICO). The icon file read last is kept whole, so every size it holds
// is written back; drawing uses its largest image.
#pragma once
#include "toolkit/graphics/tgraphic.h"

namespace qv {

class TIcon : public TGraphic {
  QV_CLASS(TIcon)
 public:
  void Assign(TPersistent* source) override;
  void LoadFromBytes(const std::string& bytes) override;
  std::string SaveToBytes() const override;
  // Icons are always drawn with their own transparency.
  void SetTransparent(bool) override {}

 protected:
  const char* FormatName() const override { return "ICO"; }
  const char* LoadHint() const override { return "ICO"; }
  void ImageReplaced() override { data_.clear(); }

 private:
  std::string data_;
};

}  // namespace qv
