#include "toolkit/stdctrls/tcustommemo.h"

#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/virtualkeys.h"
#include "toolkit/stdctrls/tmemostrings.h"

namespace qv {

QV_DEFINE_CLASS(TCustomMemo, TCustomEdit, {})

const TPropInfo* TCustomMemo::CatalogProp(std::string_view name) {
  using C = TCustomMemo;
  static const TPropCatalogue catalogue(
      {Prop<&C::Alignment, &C::SetAlignment>("Alignment", tiAlignment(), taLeftJustify),
       Prop<&C::Lines, &C::SetLines>("Lines", ClassType<TStrings>("TStrings")),
       Prop<&C::ScrollBars, &C::SetScrollBars>("ScrollBars", tiScrollStyle(), ssNone),
       Prop<&C::WantReturns, &C::SetWantReturns>("WantReturns", tiBoolean(), 1),
       Prop<&C::WantTabs, &C::SetWantTabs>("WantTabs", tiBoolean(), 0),
       Prop<&C::WordWrap, &C::SetWordWrap>("WordWrap", tiBoolean(), 1)},
      &TCustomEdit::CatalogProp);
  return catalogue.Find(name);
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), lines_(new TMemoStrings(this)) {
  SetAutoSize(false);
  InitGeometry(Left(), Top(), 185, 89);
  controlStyle_ &= ~csSetCaption;
}

TCustomMemo::~TCustomMemo() { delete lines_; }

TStrings* TCustomMemo::Lines() const { return lines_; }
void TCustomMemo::SetLines(TStrings* v) { lines_->Assign(v); }

void TCustomMemo::SetText(const std::string& v) {
  lines_->Invalidate();
  TCustomEdit::SetText(v);
}

void TCustomMemo::PeerChanged() {
  lines_->Invalidate();
  TCustomEdit::PeerChanged();
}

void TCustomMemo::SetAlignment(TAlignment v) {
  alignment_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::Alignment, v);
}

void TCustomMemo::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::ScrollBars, v);
}

void TCustomMemo::SetWantTabs(bool v) {
  wantTabs_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::WantTabs, v);
}

void TCustomMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::WordWrap, v);
}

bool TCustomMemo::WantsKey(uint16_t key) const {
  return (key == VK_RETURN && wantReturns_) || (key == VK_TAB && wantTabs_);
}

// Without WantReturns, Return goes to the form's default button and never into the text.
bool TCustomMemo::PeerKeyDown(uint16_t& key, TShiftState shift) {
  if (TCustomEdit::PeerKeyDown(key, shift)) return true;
  return key == VK_RETURN && !wantReturns_ && !(shift & ssCtrl);
}

void TCustomMemo::InitPeer() {
  TCustomEdit::InitPeer();
  Peer()->SetInt(TPeerProp::ScrollBars, scrollBars_);
  Peer()->SetInt(TPeerProp::WantTabs, wantTabs_);
  Peer()->SetInt(TPeerProp::WordWrap, wordWrap_);
  Peer()->SetInt(TPeerProp::Alignment, alignment_);
}

}  // namespace qv
