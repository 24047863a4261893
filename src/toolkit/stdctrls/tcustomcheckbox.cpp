/*
 * Implements a check box whose state lives in state_ and is mirrored to the button peer whenever
 * one exists. Every real change of state raises Click unless clicksDisabled_ is set. A peer click
 * runs Toggle, which picks the next state and goes through SetState. InitPeer copies the stored
 * fields to a newly made peer.
 */
#include "toolkit/stdctrls/tcustomcheckbox.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomCheckBox, TButtonControl, {})

const TPropInfo* TCustomCheckBox::CatalogProp(std::string_view name) {
  using C = TCustomCheckBox;
  // Checked is not stored, so State, with default cbUnchecked, carries the saved value.
  static const TPropCatalogue catalogue(
      {Prop<&C::Alignment, &C::SetAlignment>("Alignment", tiLeftRight(), taRightJustify),
       Prop<&C::AllowGrayed, &C::SetAllowGrayed>("AllowGrayed", tiBoolean(), 0),
       NotStored(Prop<&C::Checked, &C::SetChecked>("Checked", tiBoolean(), 0)),
       Prop<&C::State, &C::SetState>("State", tiCheckBoxState(), cbUnchecked)},
      &TButtonControl::CatalogProp);
  return catalogue.Find(name);
}

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) {
  InitGeometry(0, 0, 97, 17);
  SetTabStop(true);
}

void TCustomCheckBox::SetAlignment(TAlignment v) {
  // Any alignment other than taLeftJustify is stored as taRightJustify; taCenter, for example,
  // becomes right-justified.
  alignment_ = v == taLeftJustify ? taLeftJustify : taRightJustify;
  if (ButtonPeer()) ButtonPeer()->SetAlignment(alignment_);
}

void TCustomCheckBox::SetAllowGrayed(bool v) {
  allowGrayed_ = v;
  if (ButtonPeer()) ButtonPeer()->SetAllowGrayed(v);
}

void TCustomCheckBox::SetState(TCheckBoxState v) {
  // An unchanged state is still pushed to the peer so its display matches state_, but no OnClick
  // is raised.
  if (state_ == v) {
    if (ButtonPeer()) ButtonPeer()->SetState(state_);
    return;
  }
  state_ = v;
  if (ButtonPeer()) ButtonPeer()->SetState(v);
  if (!clicksDisabled_) Click();
}

void TCustomCheckBox::Toggle() {
  switch (state_) {
    // The click order is unchecked to grayed (when allowed) to checked to unchecked; without
    // AllowGrayed, unchecked goes straight to checked.
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    default: SetState(cbChecked); break;
  }
}

// ButtonPeer() is used without a check, so this relies on the base InitPeer having set the peer.
void TCustomCheckBox::InitPeer() {
  TButtonControl::InitPeer();
  ButtonPeer()->SetAllowGrayed(allowGrayed_);
  ButtonPeer()->SetState(state_);
  ButtonPeer()->SetAlignment(alignment_);
}

}  // namespace qv
