/*
 * A radio button that stores its checked state and alignment and copies them to its button peer
 * whenever one exists, both on each change and when the peer is initialized. Checking a button
 * unchecks every other radio button under the same parent and raises Click unless clicks are
 * disabled. A click coming from the peer is routed into SetChecked(true).
 */
#include "toolkit/stdctrls/tradiobutton.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TRadioButton, TButtonControl,
                PublishList({Prop<&TRadioButton::Alignment, &TRadioButton::SetAlignment>("Alignment", tiLeftRight(),
                                                                                         taRightJustify),
                             Prop<&TRadioButton::Checked, &TRadioButton::SetChecked>("Checked", tiBoolean(), 0)},
                            "Action Alignment Anchors BiDiMode Caption Checked Color Constraints Ctl3D "
                            "DoubleBuffered DragCursor DragKind DragMode Enabled Font ParentBackground ParentBiDiMode "
                            "ParentColor ParentCtl3D ParentDoubleBuffered ParentFont ParentShowHint PopupMenu "
                            "ShowHint TabOrder TabStop Visible WordWrap OnClick OnContextPopup OnDblClick OnDragDrop "
                            "OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp "
                            "OnStartDock OnStartDrag",
                            &TButtonControl::CatalogProp))

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) { InitGeometry(0, 0, 113, 17); }

void TRadioButton::SetAlignment(TAlignment v) {
  // Any value other than taLeftJustify is stored as taRightJustify.
  alignment_ = v == taLeftJustify ? taLeftJustify : taRightJustify;
  if (ButtonPeer()) ButtonPeer()->SetAlignment(alignment_);
}

void TRadioButton::SetChecked(bool v) {
  // An unchanged value re-sends the stored state to the peer so the window shows it again, without
  // touching siblings or raising Click.
  if (checked_ == v) {
    if (ButtonPeer()) ButtonPeer()->SetChecked(checked_);
    return;
  }
  checked_ = v;
  if (ButtonPeer()) ButtonPeer()->SetChecked(v);
  // Unchecking touches no siblings and raises no Click.
  if (!v) return;
  // Each sibling's SetChecked(false) returns at the unchecked branch, so the loop does not recurse
  // further.
  if (Parent())
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto* r = As<TRadioButton>(Parent()->Controls(i)); r && r != this) r->SetChecked(false);
  if (!clicksDisabled_) Click();
}

void TRadioButton::InitPeer() {
  TButtonControl::InitPeer();
  // A peer created after the properties were set receives the stored state here.
  ButtonPeer()->SetChecked(checked_);
  ButtonPeer()->SetAlignment(alignment_);
}

}  // namespace qv
