/*
 * Keeps a masked edit's field in step with its mask. The control stores the full edit text, with
 * literals and blanks, while GetText and SetText convert to and from the plain value through the
 * mask. Typing, Backspace and Delete each rewrite the whole field as a UTF-16 string and put it
 * back through PutField. PutField moves the caret and selects one character so that the next key
 * overwrites it. Without a mask, every path falls back to the plain edit's behaviour.
 */
#include "toolkit/comctrls/tmaskedit.h"

#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tutf16.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv {

using S = TMaskEdit;
QV_DEFINE_CLASS(TMaskEdit, TCustomEdit,
                PublishList({Prop<&S::EditMask, &S::SetEditMask>("EditMask", tiString())},
                            "Align Anchors AutoSelect AutoSize BiDiMode BorderStyle CharCase Color Constraints Ctl3D "
                            "DoubleBuffered DragCursor DragKind DragMode Enabled EditMask Font MaxLength "
                            "ParentBiDiMode ParentColor ParentCtl3D ParentDoubleBuffered ParentFont ParentShowHint "
                            "PasswordChar PopupMenu ReadOnly ShowHint TabOrder TabStop Text Visible OnChange OnClick "
                            "OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter OnExit "
                            "OnKeyDown OnKeyPress OnKeyUp OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave "
                            "OnMouseMove OnMouseUp OnStartDock OnStartDrag",
                            &TCustomEdit::CatalogProp))

TMaskEdit::TMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

// The value is read through the old mask before the mask changes, then written back through the
// new one, so the typed characters carry over when the literals change.
void TMaskEdit::SetEditMask(const std::string& v) {
  if (v == editMask_) return;
  std::string text = GetText();
  editMask_ = v;
  mask_ = TEditMask(v);
  SetText(text);
}

void TMaskEdit::SetEditText(const std::string& v) {
  if (!IsMasked()) return TCustomEdit::SetText(v);
  // Starts from the mask's empty field and copies only characters that fall on an input place, are
  // not the blank and are accepted there. Input longer than the mask is cut at the mask's length,
  // and a refused character leaves the blank in place.
  std::u16string field = mask_.EmptyEditText(), in = TUtf16::FromUtf8(v);
  for (int i = 0; i < mask_.Length() && i < int(in.size()); ++i)
    if (!mask_.IsLiteral(i) && in[size_t(i)] != mask_.Blank() && mask_.Accepts(i, in[size_t(i)]))
      field[size_t(i)] = mask_.Convert(i, in[size_t(i)]);
  TCustomEdit::SetText(TUtf16::ToUtf8(field));
}

std::string TMaskEdit::GetText() const {
  std::string shown = TCustomEdit::GetText();
  if (!IsMasked()) return shown;
  return TUtf16::ToUtf8(mask_.TextOf(TUtf16::FromUtf8(shown)));
}

void TMaskEdit::SetText(const std::string& v) {
  if (!IsMasked()) return TCustomEdit::SetText(v);
  TCustomEdit::SetText(TUtf16::ToUtf8(mask_.EditTextOf(TUtf16::FromUtf8(v))));
}

void TMaskEdit::PutField(const std::u16string& field, int caret) {
  TCustomEdit::SetText(TUtf16::ToUtf8(field));
  SetSelStart(caret);
  // Once the caret has passed the last place, nothing is selected.
  SetSelLength(IsMasked() && caret < mask_.Length() ? 1 : 0);
  SetModified(true);
}

bool TMaskEdit::TypeChar(char16_t ch) {
  std::u16string field = TUtf16::FromUtf8(TCustomEdit::GetText());
  // The character goes to the input place NextInput gives for the caret, which may differ from the
  // caret itself.
  int place = mask_.NextInput(SelStart());
  // A place at or past the end of the mask or the field refuses the character, and the field is
  // left as it was.
  if (place >= mask_.Length() || place >= int(field.size()) || !mask_.Accepts(place, ch)) return false;
  field[size_t(place)] = mask_.Convert(place, ch);
  PutField(field, mask_.NextInput(place + 1));
  return true;
}

// Backspace empties the input place before the caret, Delete the one at it.
bool TMaskEdit::PeerKeyDown(uint16_t& key, TShiftState shift) {
  // If the base handler took the key, or zeroed it, handling stops here.
  if (TCustomEdit::PeerKeyDown(key, shift) || key == 0) return true;
  if (!IsMasked() || ReadOnly() || (key != VK_BACK && key != VK_DELETE)) return false;
  TEventScope scope(this);
  std::u16string field = TUtf16::FromUtf8(TCustomEdit::GetText());
  int start = SelStart();
  // Backspace looks from the position before the caret and Delete from the caret. A result outside
  // the field changes nothing, but the key is still consumed.
  int place = key == VK_BACK ? mask_.PrevInput(start - 1) : mask_.NextInput(start);
  if (place >= 0 && place < int(field.size())) {
    field[size_t(place)] = mask_.Blank();
    PutField(field, place);
  }
  return true;
}

bool TMaskEdit::PeerKeyPress(char16_t& ch) {
  if (TCustomEdit::PeerKeyPress(ch) || ch == 0) return true;
  // Characters below space go to the base control. On a read-only field, printable keys are
  // swallowed so they cannot alter the text.
  if (!IsMasked() || ch < 0x20) return false;
  if (ReadOnly()) return true;
  TEventScope scope(this);
  // A refused character is dropped silently, because the key is consumed either way.
  TypeChar(ch);
  return true;
}

// The caret starts at the first input place, over one character, as typing overwrites.
void TMaskEdit::PeerFocusIn() {
  TEventScope scope(this);
  TCustomEdit::PeerFocusIn();
  // The base focus handling may free the control, so nothing more is touched once a free is
  // pending.
  if (FreePending() || !IsMasked()) return;
  SetSelStart(mask_.NextInput(0));
  SetSelLength(1);
}

}  // namespace qv
