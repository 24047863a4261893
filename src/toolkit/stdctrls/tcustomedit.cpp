/*
 * Implements a text edit that keeps its text, selection and options in fields while it has no
 * peer, and reads the peer once one exists. SetText applies the case rule and the length limit,
 * writes the peer, then raises TextChanged and Change. Change marks the text modified and raises
 * OnChange. Without a peer, selection editing and the cut, copy, paste and clear commands work on
 * the stored text and the backend clipboard. With AutoSize, a single-line edit's height comes from
 * its font.
 */
#include "toolkit/stdctrls/tcustomedit.h"
#include <algorithm>

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomEdit, TWinControl, {})

namespace {
// Works byte by byte. Each char is cast to unsigned char before toupper/tolower, because passing a
// negative char value to them is undefined.
std::string CaseOf(const std::string& s, TEditCharCase c) {
  if (c == ecNormal) return s;
  std::string out = s;
  for (char& ch : out) ch = c == ecUpperCase ? char(toupper((unsigned char)ch)) : char(tolower((unsigned char)ch));
  return out;
}
}  // namespace

const TPropInfo* TCustomEdit::CatalogProp(std::string_view name) {
  using C = TCustomEdit;
  // Built once. Defaults: AutoSelect, HideSelection and AutoSize true, BorderStyle bsSingle,
  // MaxLength 0, and TabStop true through the shared TabStopTrue entry.
  static const TPropCatalogue catalogue(
      {Prop<&C::AutoSelect, &C::SetAutoSelect>("AutoSelect", tiBoolean(), 1),
       Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiBorderStyle(), bsSingle),
       Prop<&C::CharCase, &C::SetCharCase>("CharCase", tiEditCharCase(), ecNormal),
       Prop<&C::HideSelection, &C::SetHideSelection>("HideSelection", tiBoolean(), 1),
       Prop<&C::MaxLength, &C::SetMaxLength>("MaxLength", tiInteger(), 0),
       Prop<&C::OEMConvert, &C::SetOEMConvert>("OEMConvert", tiBoolean(), 0),
       Prop<&C::PasswordChar, &C::SetPasswordChar>("PasswordChar", tiChar(), 0),
       Prop<&C::ReadOnly, &C::SetReadOnly>("ReadOnly", tiBoolean(), 0),
       Event<&C::FOnChange>("OnChange", "TNotifyEvent"), *TWinControl::TabStopTrue(),
       Prop<&C::AutoSize, &C::SetAutoSize>("AutoSize", tiBoolean(), 1)},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

// The public constructor always enables AutoSize.
TCustomEdit::TCustomEdit(TComponent* owner) : TCustomEdit(owner, true) {}

TCustomEdit::TCustomEdit(TComponent* owner, bool autoSize) : TWinControl(owner) {
  // The style set is assigned as a whole, replacing whatever the base constructor set.
  controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  InitGeometry(0, 0, 121, 21);
  SetTabStop(true);
  SetColor(clWindow);
  SetAutoSize(autoSize);
}

std::string TCustomEdit::GetText() const { return Peer() ? Peer()->Text() : text_; }

void TCustomEdit::SetText(const std::string& v) {
  std::string t = CaseOf(v, charCase_);
  // Case is applied before the length limit, and the limit applies only to the Edit peer kind. For
  // example, MaxLength 3 with ecUpperCase turns "abcde" into "ABC".
  if (maxLength_ > 0 && int(t.size()) > maxLength_ && PeerKind() == TPeerKind::Edit) t.resize(size_t(maxLength_));
  // The comparison uses the transformed text. With ecUpperCase and text "ABC", SetText("abc")
  // changes nothing and raises no OnChange.
  if (GetText() == t) return;
  text_ = t;
  if (Peer()) Peer()->SetText(t);
  TextChanged();
  Change();
}

void TCustomEdit::Change() {
  // No OnChange and no Modified mark while the control is being destroyed.
  if (Destroying()) return;
  modified_ = true;
  CallEvent<TNotifyEvent>(FOnChange, this);
}

void TCustomEdit::PeerChanged() {
  if (Peer()) text_ = Peer()->Text();
  Change();
}

void TCustomEdit::PeerFocusIn() {
  TWinControl::PeerFocusIn();
  // Focus selects all of the text only for the Edit peer kind.
  if (autoSelect_ && PeerKind() == TPeerKind::Edit) SelectAll();
}

void TCustomEdit::SavePeerState() {
  // Saves the peer's text and selection so they can be replayed into a later peer.
  text_ = Peer()->Text();
  selStart_ = EditPeer()->SelStart();
  selLength_ = EditPeer()->SelLength();
}

std::unique_ptr<TWidgetPeer> TCustomEdit::CreatePeer() {
  return KeepPeer(TPeerFactory<TEditPeer>::Create(PeerKind(), this), editPeer_);
}

void TCustomEdit::InitPeer() {
  TWinControl::InitPeer();
  TEditPeer* p = EditPeer();
  p->SetBorderStyle(borderStyle_);
  p->SetReadOnly(readOnly_);
  p->SetMaxLength(maxLength_);
  p->SetPasswordChar(passwordChar_);
  p->SetCharCase(charCase_);
  p->SetSelStart(selStart_);
}

void TCustomEdit::SelectAll() {
  // SetSelStart resets the length to 0, so the length must be set after it.
  SetSelStart(0);
  SetSelLength(int(GetText().size()));
}

int TCustomEdit::SelStart() const { return Peer() ? EditPeer()->SelStart() : selStart_; }
void TCustomEdit::SetSelStart(int v) {
  selStart_ = v;
  selLength_ = 0;
  if (EditPeer()) EditPeer()->SetSelStart(v);
}
int TCustomEdit::SelLength() const { return Peer() ? EditPeer()->SelLength() : selLength_; }
void TCustomEdit::SetSelLength(int v) {
  selLength_ = v;
  if (EditPeer()) EditPeer()->SetSelLength(v);
}

std::string TCustomEdit::SelText() const {
  std::string t = GetText();
  int s = SelStart(), n = SelLength();
  // A start outside the text yields "". A negative length counts as 0, and substr stops at the
  // end: for "hello", start 3 and length 10 give "lo".
  if (s < 0 || s > int(t.size())) return {};
  return t.substr(size_t(s), size_t(std::max(0, n)));
}

void TCustomEdit::SetSelText(const std::string& v) {
  // With a peer, the peer performs the replacement itself.
  if (EditPeer()) {
    EditPeer()->ReplaceSelection(v);
    return;
  }
  std::string t = GetText();
  // The start and length are clamped to the text. For "hello" with selStart_ 2 and selLength_ 10,
  // s is 2 and n is 3; inserting "X" gives "heX" with the caret at 3.
  size_t s = std::min(size_t(std::max(0, selStart_)), t.size());
  size_t n = std::min(size_t(std::max(0, selLength_)), t.size() - s);
  t.replace(s, n, v);
  // Goes through SetText, so the case rule, the length limit and OnChange all apply.
  SetText(t);
  // The caret is placed after SetText, just past the inserted text, with nothing selected.
  selStart_ = int(s + v.size());
  selLength_ = 0;
}

void TCustomEdit::EditCommand(TEditCommand command) {
  if (EditPeer()) {
    EditPeer()->EditCommand(command);
    return;
  }
  switch (command) {
    case TEditCommand::Cut:
    case TEditCommand::Copy:
      // Copy and Cut put text on the clipboard only when something is selected. Cut then removes
      // the selection unless the edit is read-only.
      if (SelLength() > 0) WidgetBackend::SetClipboardText(SelText());
      if (command == TEditCommand::Cut && !readOnly_) SetSelText(std::string());
      break;
    case TEditCommand::Paste:
      if (!readOnly_) SetSelText(WidgetBackend::ClipboardText());
      break;
    case TEditCommand::Clear:
      if (!readOnly_) SetSelText(std::string());
      break;
    // Without a peer, any other command, undo included, does nothing.
    default: break;
  }
}

bool TCustomEdit::Modified() const { return modified_; }
void TCustomEdit::SetModified(bool v) { modified_ = v; }

void TCustomEdit::SetBorderStyle(TBorderStyle v) {
  // Any style other than bsNone is stored as bsSingle. The border changes AutoHeight, so the size
  // is adjusted again.
  borderStyle_ = v == bsNone ? bsNone : bsSingle;
  if (EditPeer()) EditPeer()->SetBorderStyle(borderStyle_);
  AdjustSize();
}

void TCustomEdit::SetCharCase(TEditCharCase v) {
  charCase_ = v;
  if (EditPeer()) EditPeer()->SetCharCase(v);
  // Reapplies the new case to the current text through SetText, which may raise OnChange; ecNormal
  // leaves the text as it is.
  if (v != ecNormal) SetText(GetText());
}

void TCustomEdit::SetMaxLength(int v) {
  // A negative length becomes 0, and SetText treats 0 as no limit.
  maxLength_ = std::max(0, v);
  if (EditPeer()) EditPeer()->SetMaxLength(maxLength_);
}

void TCustomEdit::SetPasswordChar(char16_t v) {
  passwordChar_ = v;
  if (EditPeer()) EditPeer()->SetPasswordChar(v);
}

void TCustomEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  if (EditPeer()) EditPeer()->SetReadOnly(v);
}

// A single-line edit with AutoSize takes the font's line height plus its border.
int TCustomEdit::AutoHeight() const { return WidgetBackend::TextHeight(*Font()) + (borderStyle_ == bsSingle ? 8 : 0); }

bool TCustomEdit::CanResize(int& width, int& height) {
  // While loading, the stored height is kept. Otherwise an auto-sized single-line edit always gets
  // AutoHeight; for example, a 13-pixel font line with a single border gives 21.
  if (AutoSize() && PeerKind() == TPeerKind::Edit && !(ComponentState() & csLoading)) height = AutoHeight();
  return TWinControl::CanResize(width, height);
}

void TCustomEdit::AdjustSize() {
  if (!AutoSize() || PeerKind() != TPeerKind::Edit || (ComponentState() & csLoading)) return;
  int h = AutoHeight();
  // SetBounds is called only when the height actually differs.
  if (h != Height()) SetBounds(Left(), Top(), Width(), h);
}

}  // namespace qv
