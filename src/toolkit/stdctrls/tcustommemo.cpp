#include "toolkit/stdctrls/tcustommemo.h"

#include "toolkit/backend/widgetbackend.h"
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

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner, false), lines_(new TMemoStrings(this)) {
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
  if (MemoPeer()) MemoPeer()->SetAlignment(v);
}

void TCustomMemo::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  if (MemoPeer()) MemoPeer()->SetScrollBars(v);
}

void TCustomMemo::SetWantTabs(bool v) {
  wantTabs_ = v;
  if (MemoPeer()) MemoPeer()->SetWantTabs(v);
}

void TCustomMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (MemoPeer()) MemoPeer()->SetWordWrap(v);
}

bool TCustomMemo::WantsKey(uint16_t key) const {
  return (key == VK_RETURN && wantReturns_) || (key == VK_TAB && wantTabs_);
}

// Without WantReturns, Return goes to the form's default button and never into the text.
bool TCustomMemo::PeerKeyDown(uint16_t& key, TShiftState shift) {
  if (TCustomEdit::PeerKeyDown(key, shift)) return true;
  return key == VK_RETURN && !wantReturns_ && !(shift & ssCtrl);
}

int TCustomMemo::ScrollPos(TScrollBarKind bar) const { return MemoPeer() ? MemoPeer()->ScrollPos(bar) : 0; }

void TCustomMemo::SetScrollPos(TScrollBarKind bar, int pos) {
  if (MemoPeer()) MemoPeer()->SetScrollPos(bar, pos);
}

std::unique_ptr<TWidgetPeer> TCustomMemo::CreatePeer() {
  TNewPeer<TMemoPeer> peer = TPeerFactory<TMemoPeer>::Create(PeerKind(), this);
  memoPeer_ = peer.Family;
  return KeepEditPeer({std::move(peer.Window), peer.Family});
}

void TCustomMemo::InitPeer() {
  TCustomEdit::InitPeer();
  MemoPeer()->SetScrollBars(scrollBars_);
  MemoPeer()->SetWantTabs(wantTabs_);
  MemoPeer()->SetWordWrap(wordWrap_);
  MemoPeer()->SetAlignment(alignment_);
}

}  // namespace qv
