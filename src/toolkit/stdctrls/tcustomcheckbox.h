// Check box with two or three states; any change of state raises OnClick.
#pragma once
#include "toolkit/stdctrls/tbuttoncontrol.h"

namespace qv {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
  QV_CLASS(TCustomCheckBox)
 public:
  explicit TCustomCheckBox(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState v);
  // Next state as a click gives it.
  virtual void Toggle();
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::CheckBox; }
  void InitPeer() override;
  void PeerClicked() override { Toggle(); }

 private:
  TAlignment alignment_ = taRightJustify;
  bool allowGrayed_ = false;
  TCheckBoxState state_ = cbUnchecked;
};

}  // namespace qv
