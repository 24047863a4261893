/*
 * Publishes TBitBtn's properties and implements its glyph and kind behaviour. The button owns one
 * TBitmap. Each change to that bitmap reaches the button peer through GlyphChanged when a peer
 * exists, and InitPeer pushes a non-empty glyph to a peer created later. SetKind fills the
 * caption, modal result and default/cancel role from tables indexed by the kind, and Click closes
 * the parent form for bkClose.
 */
#include "toolkit/stdctrls/tbitbtn.h"

#include "toolkit/controls/tformsite.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiBitBtnKind() {
  // The names follow TBitBtnKind's order.
  static const TTypeInfo t = TTypeInfo::Enum("TBitBtnKind", {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo",
                                                             "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll"});
  return &t;
}
const TTypeInfo* tiButtonStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TButtonStyle", {"bsAutoDetect", "bsWin31", "bsNew"});
  return &t;
}
}  // namespace

using B = TBitBtn;
QV_DEFINE_CLASS(TBitBtn, TButton,
                PublishList({Prop<&B::Glyph, &B::SetGlyph>("Glyph", ClassType<TBitmap>("TBitmap")),
                             Prop<&B::Kind, &B::SetKind>("Kind", tiBitBtnKind(), bkCustom),
                             Prop<&B::Layout, &B::SetLayout>("Layout", tiButtonLayout(), blGlyphLeft),
                             Prop<&B::Margin, &B::SetMargin>("Margin", tiInteger(), -1),
                             Prop<&B::NumGlyphs, &B::SetNumGlyphs>("NumGlyphs", tiNumGlyphs(), 1),
                             Prop<&B::Spacing, &B::SetSpacing>("Spacing", tiInteger(), 4),
                             Prop<&B::Style, &B::SetStyle>("Style", tiButtonStyle(), 0)},
                            "Action Align Anchors BiDiMode Caption Constraints DoubleBuffered "
                            "Enabled Font Glyph Kind Layout Margin NumGlyphs ParentBiDiMode "
                            "ParentDoubleBuffered ParentFont ParentShowHint PopupMenu ShowHint Spacing Style "
                            "TabOrder TabStop Visible WordWrap OnClick OnContextPopup OnEnter OnExit OnKeyDown "
                            "OnKeyPress OnKeyUp OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove "
                            "OnMouseUp",
                            &TButtonControl::CatalogProp))

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(new TBitmap) {
  // The handler is bound with this button as its data, so each change notification from glyph_,
  // including one caused by SetGlyph, reaches GlyphChanged.
  glyph_->OnChange = MakeMethod(&GlyphChanged, this);
}

TBitBtn::~TBitBtn() { delete glyph_; }

void TBitBtn::GlyphChanged(void* data, TObject*) {
  auto* self = static_cast<TBitBtn*>(data);
  // Without a peer the change is only kept in the bitmap; InitPeer sends it once a peer exists.
  if (self->Peer()) self->ButtonPeer()->SetGlyph(self->glyph_);
}

// glyph_ keeps its identity; v is only handed to Assign and never stored.
void TBitBtn::SetGlyph(TBitmap* v) { glyph_->Assign(v); }

// A kind brings its caption, modal result and default/cancel role.
void TBitBtn::SetKind(TBitBtnKind v) {
  kind_ = v;
  // bkCustom keeps the current caption, modal result and roles. Any other kind reapplies its table
  // values, even when it equals the current kind.
  if (v == bkCustom) return;
  // Both tables are indexed by the enum value, so their 11 entries must follow TBitBtnKind's
  // order. For example, bkNo (5) gives "&No" and mrNo, is not the default and is the cancel
  // button. Help and Close have result 0, so clicking them sets no modal result on the form.
  static const char* captions[] = {"",       "OK",    "Cancel", "&Help",   "&Yes", "&No",
                                   "&Close", "Abort", "&Retry", "&Ignore", "&All"};
  static const int results[] = {0, mrOk, mrCancel, 0, mrYes, mrNo, 0, mrAbort, mrRetry, mrIgnore, mrAll};
  SetCaption(captions[v]);
  SetModalResult(results[v]);
  SetDefault(v == bkOK || v == bkYes);
  SetCancel(v == bkCancel || v == bkNo);
}

void TBitBtn::Click() {
  TEventScope busy(this);  // the form's OnClose may free the form and this button with it
  // For bkClose with a parent form, the form is closed first. TButton::Click is then skipped by
  // calling TButtonControl::Click, so no modal result is set. Without a form, the click falls
  // through to TButton::Click.
  if (kind_ == bkClose) {
    if (TFormSite* form = ParentFormSite()) {
      form->Close();
      TButtonControl::Click();
      return;
    }
  }
  TButton::Click();
}

void TBitBtn::InitPeer() {
  TButton::InitPeer();
  // An empty glyph is not sent to a new peer.
  if (!glyph_->Empty()) ButtonPeer()->SetGlyph(glyph_);
}

}  // namespace qv
