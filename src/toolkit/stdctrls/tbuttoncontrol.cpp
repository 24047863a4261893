#include "toolkit/stdctrls/tbuttoncontrol.h"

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
