#include "toolkit/stdctrls/tbuttoncontrol.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TButtonControl, TWinControl, {})

const TPropInfo* TButtonControl::CatalogProp(std::string_view name) {
  static const TPropInfo wordWrap =
      Prop<&TButtonControl::WordWrap, &TButtonControl::SetWordWrap>("WordWrap", tiBoolean(), 0);
  if (SameText(name, "TabStop")) return TWinControl::TabStopTrue();
  if (SameText(name, "WordWrap")) return &wordWrap;
  return TWinControl::CatalogProp(name);
}

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  controlStyle_ = csSetCaption | csDoubleClicks;
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TButtonControl::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::WordWrap, v);
}

void TButtonControl::InitPeer() {
  TWinControl::InitPeer();
  if (wordWrap_) Peer()->SetInt(TPeerProp::WordWrap, 1);
}

}  // namespace qv
