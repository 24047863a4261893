// Framed container with a caption on its top edge.
#pragma once
#include "toolkit/controls/tcustomcontrol.h"

namespace qv {

class TCustomGroupBox : public TCustomControl {
  QV_CLASS(TCustomGroupBox)
 public:
  explicit TCustomGroupBox(TComponent* owner);
  void AdjustClientRect(TRect& rect) const override;

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::GroupBox; }
  bool PeerPaints() const override { return false; }
};

}  // namespace qv
