// A control without a window of its own focus: painted on a light widget inside its parent.
#pragma once
#include "toolkit/controls/tcontrol.h"

namespace qv {

class TGraphicControl : public TControl {
  QV_CLASS(TGraphicControl)
 public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) { EnsureCanvas(); }

 protected:
  bool PeerPaints() const override { return true; }
};

}  // namespace qv
