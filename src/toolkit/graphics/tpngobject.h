// A PNG image (saved as PNG, keeps its alpha channel).
#pragma once
#include "toolkit/graphics/tgraphic.h"

namespace qv {

class TPNGObject : public TGraphic {
  QV_CLASS(TPNGObject)
 protected:
  const char* FormatName() const override { return "PNG"; }
};

}  // namespace qv
