/*
 * THotKey is a read-only edit that shows the current short cut as text and replaces it with each
 * key combination typed into it. Key-downs go through PeerKeyDown to TakeKey. TakeKey keeps only
 * Shift, Ctrl and Alt, puts the Modifiers in place of a combination that InvalidKeys names, stores
 * the short cut, updates the text through Show and fires OnChange. SetHotKey stores a value and
 * updates the text but fires no event. The peer is made read-only in InitPeer, so the text changes
 * only through Show.
 */
#include "toolkit/comctrls/thotkey.h"

#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/shortcut.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv {

namespace {
// The names follow the order of the THKInvalidKey enumerators, whose values TakeKey uses as bit
// positions in an InvalidKeys set.
const TTypeInfo* tiInvalidKey() {
  static const TTypeInfo t = TTypeInfo::Enum("THKInvalidKey", {"hcNone", "hcShift", "hcCtrl", "hcAlt", "hcShiftCtrl",
                                                               "hcShiftAlt", "hcCtrlAlt", "hcShiftCtrlAlt"});
  return &t;
}
const TTypeInfo* tiInvalidKeys() {
  static const TTypeInfo t = TTypeInfo::Set("THKInvalidKeys", tiInvalidKey());
  return &t;
}
const TTypeInfo* tiModifier() {
  static const TTypeInfo t = TTypeInfo::Enum("THKModifier", {"hkShift", "hkCtrl", "hkAlt", "hkExt"});
  return &t;
}
const TTypeInfo* tiModifiers() {
  static const TTypeInfo t = TTypeInfo::Set("THKModifiers", tiModifier());
  return &t;
}

// The modifier combination of a shift state, as InvalidKeys names it.
THKInvalidKey Combination(TShiftState s) {
  // Only Shift, Ctrl and Alt are tested. Fuller combinations are tested first, so Shift+Ctrl
  // yields hcShiftCtrl rather than hcShift or hcCtrl.
  bool sh = s & ssShift, c = s & ssCtrl, a = s & ssAlt;
  if (sh && c && a) return hcShiftCtrlAlt;
  if (c && a) return hcCtrlAlt;
  if (sh && a) return hcShiftAlt;
  if (sh && c) return hcShiftCtrl;
  if (a) return hcAlt;
  if (c) return hcCtrl;
  if (sh) return hcShift;
  return hcNone;
}
}  // namespace

using S = THotKey;
// The published defaults (0x8041, InvalidKeys {hcNone, hcShift}, Modifiers {hkAlt}) equal the
// member initializers in the header, so a box left at its defaults streams none of them.
QV_DEFINE_CLASS(THotKey, TWinControl,
                PublishList({Prop<&S::HotKey, &S::SetHotKey>("HotKey", tiShortCut(), 0x8041),
                             Prop<&S::InvalidKeys, &S::SetInvalidKeys>("InvalidKeys", tiInvalidKeys(),
                                                                       (1u << hcNone) | (1u << hcShift)),
                             Prop<&S::Modifiers, &S::SetModifiers>("Modifiers", tiModifiers(), 1u << hkAlt),
                             Event<&S::FOnChange>("OnChange", "TNotifyEvent")},
                            "Align Anchors BiDiMode Constraints Enabled Hint HotKey InvalidKeys Modifiers "
                            "ParentBiDiMode ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible OnChange "
                            "OnContextPopup OnEnter OnExit OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave "
                            "OnMouseMove OnMouseUp",
                            [](std::string_view n) {
                              // TabStop takes TWinControl's true-default entry because the
                              // constructor turns tab stop on. Every other name comes from
                              // TWinControl's catalogue.
                              return SameText(n, "TabStop") ? TWinControl::TabStopTrue() : TWinControl::CatalogProp(n);
                            }))

THotKey::THotKey(TComponent* owner) : TWinControl(owner) {
  InitGeometry(0, 0, 121, 19);
  SetTabStop(true);
}

void THotKey::SetHotKey(int v) {
  // Only the low 16 bits are kept: the key plus the Shift, Ctrl and Alt flags. For example,
  // 0x18041 becomes 0x8041. A value equal to the current one returns without updating the text.
  v &= 0xFFFF;
  if (v == hotKey_) return;
  hotKey_ = v;
  // No Change call here, so OnChange fires only for keys typed into the box.
  Show();
}

// A zero hot key reads "None".
std::string THotKey::GetText() const { return hotKey_ ? ShortCutToText(hotKey_) : "None"; }

bool THotKey::TakeKey(uint16_t key, TShiftState shift) {
  // A bare modifier press leaves the hot key as it is and returns false, so the box waits for the
  // key it modifies.
  if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return false;
  shift &= ssShift | ssCtrl | ssAlt;
  int v = 0;
  // An unmodified Backspace or Delete skips this block and leaves v at 0, which clears the hot key
  // and shows "None".
  if (!((key == VK_BACK || key == VK_DELETE) && shift == 0)) {
    // With the defaults (InvalidKeys {hcNone, hcShift}, Modifiers {hkAlt}), a plain A gives
    // hcNone, which is invalid, so shift becomes Alt and the result is Alt+A. Ctrl+A gives hcCtrl,
    // which is valid and kept. hkExt is not mapped to any shift bit.
    if (invalidKeys_ & (1u << Combination(shift))) {
      shift = 0;
      if (modifiers_ & (1u << hkShift)) shift |= ssShift;
      if (modifiers_ & (1u << hkCtrl)) shift |= ssCtrl;
      if (modifiers_ & (1u << hkAlt)) shift |= ssAlt;
    }
    v = ShortCut(key, shift);
  }
  // The key counts as taken even when it equals the current hot key; only a change redraws and
  // fires OnChange.
  if (v == hotKey_) return true;
  hotKey_ = v;
  Show();
  Change();
  return true;
}

void THotKey::Change() { CallEvent<TNotifyEvent>(FOnChange, this); }

// Every key but Tab becomes the hot key; none reaches the text field.
bool THotKey::PeerKeyDown(uint16_t& key, TShiftState shift) {
  // A key the base handler consumed, or cleared to 0, is reported handled and not taken.
  if (TWinControl::PeerKeyDown(key, shift) || key == 0) return true;
  // Plain Tab or Shift+Tab returns false so it keeps its usual role. Ctrl+Tab and Alt+Tab become
  // the hot key.
  if (key == VK_TAB && !(shift & (ssCtrl | ssAlt))) return false;
  // TakeKey may fire OnChange, so it runs inside an event scope on this control.
  TEventScope scope(this);
  TakeKey(key, shift);
  return true;
}

bool THotKey::PeerKeyPress(char16_t& ch) {
  // A tab character gets the base handler's own answer. Every other character still goes through
  // the base handler but is reported handled, so it never reaches the text field.
  if (ch == u'\t') return TWinControl::PeerKeyPress(ch);
  TWinControl::PeerKeyPress(ch);
  return true;
}

void THotKey::Show() {
  // Before a peer exists this does nothing; InitPeer calls Show again once the peer is up.
  if (TWidgetPeer* p = Peer()) p->SetText(GetText());
}

std::unique_ptr<TWidgetPeer> THotKey::CreatePeer() {
  // editPeer_ is handed to KeepPeer along with the new edit peer; InitPeer uses it to make the
  // field read-only.
  return KeepPeer(TPeerFactory<TEditPeer>::Create(PeerKind(), this), editPeer_);
}

void THotKey::InitPeer() {
  TWinControl::InitPeer();
  // A read-only field keeps typing from editing the text, which changes only through Show.
  PeerView(editPeer_)->SetReadOnly(true);
  Show();
}

}  // namespace qv
