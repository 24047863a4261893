// An icon image (saved as ICO).
#pragma once
#include "toolkit/graphics/tgraphic.h"

namespace qv {

class TIcon : public TGraphic {
  QV_CLASS(TIcon)
 protected:
  const char* FormatName() const override { return "ICO"; }
};

}  // namespace qv
