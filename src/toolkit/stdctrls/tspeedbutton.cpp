/*
 * A speed button that owns its glyph bitmap and copies its state to a button peer whenever one
 * exists. A nonzero group index makes it a sticky button: going down releases the other buttons on
 * the same parent with the same index, and AllowAllUp decides whether the last down button may be
 * raised. Clicks from the peer go through PeerClicked, which updates the down state before raising
 * Click.
 */
#include "toolkit/stdctrls/tspeedbutton.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/kernel/publish.h"

namespace qv {

using S = TSpeedButton;
QV_DEFINE_CLASS(TSpeedButton, TGraphicControl,
                PublishList({Prop<&S::AllowAllUp, &S::SetAllowAllUp>("AllowAllUp", tiBoolean(), 0),
                             Prop<&S::Down, &S::SetDown>("Down", tiBoolean(), 0),
                             Prop<&S::Flat, &S::SetFlat>("Flat", tiBoolean(), 0),
                             Prop<&S::GroupIndex, &S::SetGroupIndex>("GroupIndex", tiInteger(), 0),
                             Prop<&S::Glyph, &S::SetGlyph>("Glyph", ClassType<TBitmap>("TBitmap")),
                             Prop<&S::Layout, &S::SetLayout>("Layout", tiButtonLayout(), blGlyphLeft),
                             Prop<&S::Margin, &S::SetMargin>("Margin", tiInteger(), -1),
                             Prop<&S::NumGlyphs, &S::SetNumGlyphs>("NumGlyphs", tiNumGlyphs(), 1),
                             Prop<&S::Spacing, &S::SetSpacing>("Spacing", tiInteger(), 4),
                             Prop<&S::Transparent, &S::SetTransparent>("Transparent", tiBoolean(), 1)},
                            "Action Align AllowAllUp Anchors BiDiMode Constraints GroupIndex Down Caption Enabled "
                            "Flat Font Glyph Layout Margin NumGlyphs ParentFont ParentShowHint ParentBiDiMode "
                            "PopupMenu ShowHint Spacing Transparent Visible OnClick OnDblClick OnMouseActivate "
                            "OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp",
                            &TControl::CatalogProp))

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(new TBitmap) {
  InitGeometry(0, 0, 23, 22);
  // Assigning replaces all inherited style flags, leaving only mouse capture and double clicks.
  controlStyle_ = csCaptureMouse | csDoubleClicks;
  glyph_->OnChange = MakeMethod(&GlyphChanged, this);
}

TSpeedButton::~TSpeedButton() { delete glyph_; }

void TSpeedButton::GlyphChanged(void* data, TObject*) {
  auto* self = static_cast<TSpeedButton*>(data);
  // Changes made before a peer exists are sent later by InitPeer.
  if (self->Peer()) self->ButtonPeer()->SetGlyph(self->glyph_);
}

void TSpeedButton::SetGlyph(TBitmap* v) { glyph_->Assign(v); }

// A grouped button that goes down releases the others of its group on the same parent.
void TSpeedButton::SetDown(bool v) {
  // Ungrouped buttons never stay down.
  if (groupIndex_ == 0) v = false;
  if (down_ == v) {
    // An unchanged value re-sends the stored state so the peer's look matches it.
    if (ButtonPeer()) ButtonPeer()->SetDown(down_);
    return;
  }
  // Refusing to raise the only down button of a group without AllowAllUp also resets the peer,
  // which may already show it up.
  if (!v && !allowAllUp_ && groupIndex_ != 0) {
    if (ButtonPeer()) ButtonPeer()->SetDown(down_);
    return;
  }
  down_ = v;
  // Released buttons have their field and peer changed directly, so they raise no events and run
  // no group logic of their own.
  if (v && Parent())
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto* s = As<TSpeedButton>(Parent()->Controls(i));
          s && s != this && s->groupIndex_ == groupIndex_ && s->down_) {
        s->down_ = false;
        if (s->Peer()) s->ButtonPeer()->SetDown(false);
      }
  if (ButtonPeer()) ButtonPeer()->SetDown(down_);
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  if (ButtonPeer()) ButtonPeer()->SetFlat(v);
}

void TSpeedButton::PeerClicked() {
  // For a grouped button, a click toggles it up only when AllowAllUp permits; otherwise
  // SetDown(true) keeps it down. An ungrouped button is pushed back up in the peer.
  if (groupIndex_ != 0)
    SetDown(down_ && allowAllUp_ ? false : true);
  else if (Peer())
    ButtonPeer()->SetDown(false);
  Click();
}

std::unique_ptr<TWidgetPeer> TSpeedButton::CreatePeer() {
  return KeepPeer(TPeerFactory<TButtonPeer>::Create(PeerKind(), this), buttonPeer_);
}

void TSpeedButton::InitPeer() {
  TGraphicControl::InitPeer();
  ButtonPeer()->SetFlat(flat_);
  // Only a down state and a non-empty glyph are sent; the peer is left at its own defaults
  // otherwise.
  if (down_) ButtonPeer()->SetDown(true);
  if (!glyph_->Empty()) ButtonPeer()->SetGlyph(glyph_);
}

}  // namespace qv
