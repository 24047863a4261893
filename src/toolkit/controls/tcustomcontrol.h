// A windowed control that paints its own face on its canvas (override Paint).
#pragma once
#include "toolkit/controls/twincontrol.h"

namespace qv {

class TCustomControl : public TWinControl {
  QV_CLASS(TCustomControl)
 public:
  explicit TCustomControl(TComponent* owner) : TWinControl(owner) { EnsureCanvas(); }

 protected:
  bool PeerPaints() const override { return true; }
};

}  // namespace qv
