/*
 * Base of the button-like controls. It creates the peer through the button-family factory using
 * PeerKind() and stores WordWrap, applying it to the peer at once or when the peer is initialized.
 * Its catalogue adds WordWrap and a true TabStop default on top of TWinControl's catalogue.
 */
#include "toolkit/stdctrls/tbuttoncontrol.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TButtonControl, TWinControl, {})

const TPropInfo* TButtonControl::CatalogProp(std::string_view name) {
  static const TPropCatalogue catalogue(
      {*TWinControl::TabStopTrue(),
       Prop<&TButtonControl::WordWrap, &TButtonControl::SetWordWrap>("WordWrap", tiBoolean(), 0)},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  // Assigns rather than adds, so it replaces any style flags set by TWinControl's constructor.
  controlStyle_ = csSetCaption | csDoubleClicks;
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TButtonControl::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (ButtonPeer()) ButtonPeer()->SetWordWrap(v);
}

std::unique_ptr<TWidgetPeer> TButtonControl::CreatePeer() {
  // Builds the peer for this control's PeerKind() and passes it to KeepPeer together with
  // buttonPeer_.
  return KeepPeer(TPeerFactory<TButtonPeer>::Create(PeerKind(), this), buttonPeer_);
}

void TButtonControl::InitPeer() {
  TWinControl::InitPeer();
  // A word wrap set before the peer existed is applied here; the default (off) is not sent.
  if (wordWrap_) ButtonPeer()->SetWordWrap(true);
}

}  // namespace qv
