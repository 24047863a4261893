#include "toolkit/stdctrls/tcustompanel.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomPanel, TCustomControl, {})

const TPropInfo* TCustomPanel::CatalogProp(std::string_view name) {
  using C = TCustomPanel;
  static const TPropCatalogue catalogue(
      {Prop<&C::Alignment, &C::SetAlignment>("Alignment", tiAlignment(), taCenter),
       Prop<&C::BevelInner, &C::SetBevelInner>("BevelInner", tiBevelCut(), bvNone),
       Prop<&C::BevelOuter, &C::SetBevelOuter>("BevelOuter", tiBevelCut(), bvRaised),
       Prop<&C::BevelWidth, &C::SetBevelWidth>("BevelWidth", tiBevelWidth(), 1),
       Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiBorderStyle(), bsNone),
       Prop<&C::FullRepaint, &C::SetFullRepaint>("FullRepaint", tiBoolean(), 1),
       Prop<&C::Locked, &C::SetLocked>("Locked", tiBoolean(), 0)},
      &TCustomControl::CatalogProp);
  return catalogue.Find(name);
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  controlStyle_ = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks |
                  csReplicatable | csParentBackground;
  InitGeometry(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TCustomPanel::AdjustClientRect(TRect& rect) const {
  TCustomControl::AdjustClientRect(rect);
  int bevel = (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0) +
              (borderStyle_ == bsSingle ? 1 : 0);
  rect.Left += bevel;
  rect.Top += bevel;
  rect.Right -= bevel;
  rect.Bottom -= bevel;
}

std::unique_ptr<TWidgetPeer> TCustomPanel::CreatePeer() {
  return KeepPeer(TPeerFactory<TPanelPeer>::Create(PeerKind(), this), panelPeer_);
}

void TCustomPanel::PushBevels() {
  if (TPanelPeer* p = PeerView(panelPeer_)) p->SetBevels(bevelOuter_, bevelInner_, bevelWidth_);
}

void TCustomPanel::SetAlignment(TAlignment v) {
  alignment_ = v;
  if (TPanelPeer* p = PeerView(panelPeer_)) p->SetAlignment(v);
}
void TCustomPanel::SetBevelInner(TBevelCut v) {
  bevelInner_ = v;
  PushBevels();
  Realign();
}
void TCustomPanel::SetBevelOuter(TBevelCut v) {
  bevelOuter_ = v;
  PushBevels();
  Realign();
}
void TCustomPanel::SetBevelWidth(int v) {
  bevelWidth_ = std::max(1, v);
  PushBevels();
  Realign();
}
void TCustomPanel::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v == bsNone ? bsNone : bsSingle;
  if (TPanelPeer* p = PeerView(panelPeer_)) p->SetBorderStyle(borderStyle_);
  Realign();
}

void TCustomPanel::InitPeer() {
  TCustomControl::InitPeer();
  panelPeer_->SetAlignment(alignment_);
  panelPeer_->SetBorderStyle(borderStyle_);
  PushBevels();
}

}  // namespace qv
