/*
 * Adds a text hint, alignment, margins, colours while focused and Enter-as-Tab to the toolkit
 * edit. The hint is shown by writing it into the text itself. ShowHintText puts it in while the
 * edit is empty and unfocused, DoEnter takes it out again, and SetTextHint clears an old hint
 * still on display. The colours for focus are applied in DoEnter, and the saved colours are
 * restored in DoExit. Alignment and margins go to the peer when it exists and again in InitPeer.
 */
#include "controls/tedit.h"

#include "controls/tabnavigator.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"

namespace qv::controls {

using C = TEdit;
QV_DEFINE_CLASS(
    TEdit, ::qv::TEdit,
    PublishList({Prop<&C::TextHint, &C::SetTextHint>("TextHint", tiString()),
                 Prop<&C::Alignment, &C::SetAlignment>("Alignment", tiAlignment(), taLeftJustify),
                 Prop<&C::ColorOnEnter, &C::SetColorOnEnter>("ColorOnEnter", tiColor(), clNone),
                 Prop<&C::FontColorOnEnter, &C::SetFontColorOnEnter>("FontColorOnEnter", tiColor(), clNone),
                 Prop<&C::TabOnEnter, &C::SetTabOnEnter>("TabOnEnter", tiBoolean(), 0),
                 Prop<&C::MarginLeft, &C::SetMarginLeft>("MarginLeft", tiInteger(), 0),
                 Prop<&C::MarginRight, &C::SetMarginRight>("MarginRight", tiInteger(), 0),
                 Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"), Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                "TextHint Alignment ColorOnEnter FontColorOnEnter TabOnEnter MarginLeft MarginRight OnFocus OnBlur",
                &TCustomEdit::CatalogProp))

void TEdit::SetTextHint(const std::string& v) {
  std::string old = textHint_;
  textHint_ = v;
  // Unfocused text equal to the old hint is the hint on display, so it is cleared before the new
  // hint is shown. For example, changing the hint from "Name" to "City" while the text is "Name"
  // leaves the text "City".
  if (!old.empty() && GetText() == old && !Focused()) SetText(std::string());
  ShowHintText();
}

void TEdit::SetAlignment(TAlignment v) {
  alignment_ = v;
  if (EditPeer()) EditPeer()->SetAlignment(v);
  ApplyMargins();
}

// Inner margins in pixels, left and right of the text.
void TEdit::ApplyMargins() {
  if (EditPeer()) EditPeer()->SetMargins(marginLeft_, marginRight_);
}

// While unfocused and empty, the edit shows its hint as its text.
void TEdit::ShowHintText() {
  if (!textHint_.empty() && !Focused() && GetText().empty()) SetText(textHint_);
}

void TEdit::InitPeer() {
  ::qv::TEdit::InitPeer();
  EditPeer()->SetAlignment(alignment_);
  ApplyMargins();
  ShowHintText();
}

void TEdit::TextChanged() {
  ::qv::TEdit::TextChanged();
  ShowHintText();
}

void TEdit::DoEnter() {
  // Both colours are saved even when no enter colour is set; DoExit restores only those whose
  // enter colour is not clNone.
  savedColor_ = Color();
  savedFontColor_ = Font()->Color();
  if (colorOnEnter_ != clNone) SetColor(colorOnEnter_);
  if (fontColorOnEnter_ != clNone) Font()->SetColor(fontColorOnEnter_);
  // Any text equal to the hint counts as the displayed hint and is cleared on entry.
  if (!textHint_.empty() && GetText() == textHint_) SetText(std::string());
  CallEvent<TNotifyEvent>(FOnFocus, this);
  ::qv::TEdit::DoEnter();
}

void TEdit::DoExit() {
  if (colorOnEnter_ != clNone) SetColor(savedColor_);
  if (fontColorOnEnter_ != clNone) Font()->SetColor(savedFontColor_);
  ShowHintText();
  CallEvent<TNotifyEvent>(FOnBlur, this);
  ::qv::TEdit::DoExit();
}

void TEdit::KeyDown(uint16_t& key, TShiftState shift) {
  ::qv::TEdit::KeyDown(key, shift);
  // The base edit handles the key first, and EnterAsTab then gets the same key and shift.
  if (tabOnEnter_) TabNavigator::EnterAsTab(this, key, shift);
}

}  // namespace qv::controls
