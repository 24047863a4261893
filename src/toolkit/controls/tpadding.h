// Space a container keeps inside its client area for aligned children (default 0).
#pragma once
#include "toolkit/controls/tmargins.h"

namespace qv {

class TPadding : public TMargins {
  QV_CLASS(TPadding)
 public:
  explicit TPadding(TControl* control = nullptr) : TMargins(control, 0) {}
};

}  // namespace qv
