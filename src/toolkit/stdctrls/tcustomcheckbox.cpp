#include "toolkit/stdctrls/tcustomcheckbox.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomCheckBox, TButtonControl, {})

const TPropInfo* TCustomCheckBox::CatalogProp(std::string_view name) {
  using C = TCustomCheckBox;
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
  alignment_ = v == taLeftJustify ? taLeftJustify : taRightJustify;
  if (Peer()) Peer()->SetInt(TPeerProp::Alignment, alignment_);
}

void TCustomCheckBox::SetAllowGrayed(bool v) {
  allowGrayed_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::AllowGrayed, v);
}

void TCustomCheckBox::SetState(TCheckBoxState v) {
  if (state_ == v) {
    if (Peer()) Peer()->SetInt(TPeerProp::State, state_);
    return;
  }
  state_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::State, v);
  if (!clicksDisabled_) Click();
}

void TCustomCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    default: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::InitPeer() {
  TButtonControl::InitPeer();
  Peer()->SetInt(TPeerProp::AllowGrayed, allowGrayed_);
  Peer()->SetInt(TPeerProp::State, state_);
  Peer()->SetInt(TPeerProp::Alignment, alignment_);
}

}  // namespace qv
