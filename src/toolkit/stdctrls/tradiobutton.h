// Radio button: checking one unchecks the other radio buttons of the same parent.
#pragma once
#include "toolkit/stdctrls/tbuttoncontrol.h"

namespace qv {

class TRadioButton : public TButtonControl {
  QV_CLASS(TRadioButton)
 public:
  explicit TRadioButton(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::RadioButton; }
  void InitPeer() override;
  void PeerClicked() override { SetChecked(true); }

 private:
  TAlignment alignment_ = taRightJustify;
  bool checked_ = false;
};

}  // namespace qv
