/*
 * Publishes TButton's Cancel, Default and ModalResult properties and implements its click and
 * dialog-key handling. A click first hands a non-zero modal result to the parent form, then runs
 * the base click. Return or Escape passed to HandleDialogKey clicks the button when its focus,
 * Default or Cancel setting qualifies it.
 */
#include "toolkit/stdctrls/tbutton.h"

#include "toolkit/controls/tformsite.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv {

QV_DEFINE_CLASS(TButton, TButtonControl,
                PublishList({Prop<&TButton::Cancel, &TButton::SetCancel>("Cancel", tiBoolean(), 0),
                             Prop<&TButton::Default, &TButton::SetDefault>("Default", tiBoolean(), 0),
                             Prop<&TButton::ModalResult, &TButton::SetModalResult>("ModalResult", tiModalResult(), 0)},
                            "Action Align Anchors BiDiMode Cancel Caption Constraints Default DoubleBuffered "
                            "DragCursor DragKind DragMode Enabled Font ModalResult ParentBiDiMode "
                            "ParentDoubleBuffered ParentFont ParentShowHint PopupMenu ShowHint TabOrder TabStop "
                            "Visible WordWrap OnClick OnContextPopup OnDragDrop OnDragOver OnEndDock OnEndDrag "
                            "OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp OnMouseActivate OnMouseDown OnMouseEnter "
                            "OnMouseLeave OnMouseMove OnMouseUp OnStartDock OnStartDrag",
                            &TButtonControl::CatalogProp))

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
  // Starts at 75x25 and takes part in tab navigation.
  InitGeometry(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::Click() {
  TEventScope busy(this);
  // The modal result reaches the form before the base Click runs; a result of 0, or a button with
  // no parent form, leaves the form untouched.
  if (TFormSite* form = ParentFormSite(); form && modalResult_ != 0) form->SetModalResult(modalResult_);
  TButtonControl::Click();
}

void TButton::SetDefault(bool v) {
  default_ = v;
  // Kept in default_ so InitPeer can reapply it to a peer created later.
  if (ButtonPeer()) ButtonPeer()->SetDefault(v);
}

void TButton::InitPeer() {
  TButtonControl::InitPeer();
  if (default_) ButtonPeer()->SetDefault(true);
}

bool TButton::HandleDialogKey(uint16_t key, bool focused) {
  // A button that is not visible, or for which IsEnabledChain() is false, leaves the key to
  // others.
  if (!Visible() || !IsEnabledChain()) return false;
  // Return clicks a focused button or a default one. Escape clicks only a cancel button, whether
  // it has focus or not; a focused button without Cancel ignores Escape.
  if ((key == VK_RETURN && (focused || default_)) || (key == VK_ESCAPE && cancel_)) {
    Click();
    return true;
  }
  return false;
}

}  // namespace qv
