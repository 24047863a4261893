// A reusable group of controls placed on forms like a panel.
#pragma once
#include "toolkit/controls/tscrollingwincontrol.h"

namespace qv {

class TCustomFrame : public TScrollingWinControl {
  QV_CLASS(TCustomFrame)
 public:
  explicit TCustomFrame(TComponent* owner);
  // Streaming: the controls, then (as the root) the owned components without parent.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Custom; }
};

}  // namespace qv
