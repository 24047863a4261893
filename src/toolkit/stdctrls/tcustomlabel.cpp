/*
 * Implements a text label whose display options are stored in fields and pushed to the label peer
 * by setters, each of which then re-measures the label. AdjustSize sizes the bounds to the caption
 * as drawn. The focus-control link is kept valid through free notification, which clears the
 * pointer when that control goes away.
 */
#include "toolkit/stdctrls/tcustomlabel.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomLabel, TGraphicControl, {})

const TPropInfo* TCustomLabel::CatalogProp(std::string_view name) {
  using C = TCustomLabel;
  // Built once. Defaults: AutoSize and ShowAccelChar true, Alignment taLeftJustify, Layout tlTop.
  // Other names go to TControl::CatalogProp.
  static const TPropCatalogue catalogue(
      {Prop<&C::Alignment, &C::SetAlignment>("Alignment", tiAlignment(), taLeftJustify),
       Prop<&C::AutoSize, &C::SetAutoSize>("AutoSize", tiBoolean(), 1),
       Prop<&C::FocusControl, &C::SetFocusControl>("FocusControl", ClassType<TWinControl>("TWinControl")),
       Prop<&C::Layout, &C::SetLayout>("Layout", tiTextLayout(), tlTop),
       Prop<&C::ShowAccelChar, &C::SetShowAccelChar>("ShowAccelChar", tiBoolean(), 1),
       Prop<&C::Transparent, &C::SetTransparent>("Transparent", tiBoolean(), 0),
       Prop<&C::WordWrap, &C::SetWordWrap>("WordWrap", tiBoolean(), 0)},
      &TControl::CatalogProp);
  return catalogue.Find(name);
}

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks | csReplicatable;
  InitGeometry(0, 0, 65, 17);
  // AutoSize is switched on after the default geometry is set.
  SetAutoSize(true);
}

std::unique_ptr<TWidgetPeer> TCustomLabel::CreatePeer() {
  return KeepPeer(TPeerFactory<TLabelPeer>::Create(PeerKind(), this), labelPeer_);
}

void TCustomLabel::InitPeer() {
  TGraphicControl::InitPeer();
  TLabelPeer* p = LabelPeer();
  p->SetTransparent(transparent_);
  p->SetShowAccelChar(showAccelChar_);
  p->SetAlignment(alignment_);
  p->SetLayout(layout_);
  p->SetWordWrap(wordWrap_);
}

// Size of the caption as drawn (accelerator marks removed; an empty caption measures a blank),
// keeping the right edge in place for right-aligned text.
void TCustomLabel::AdjustSize() {
  // No measuring while the form is loading or being read, so stored bounds are kept.
  if (!AutoSize() || (ComponentState() & (csLoading | csReading))) return;
  std::string shown;
  std::string caption = GetText();
  for (size_t i = 0; i < caption.size(); ++i) {
    if (showAccelChar_ && caption[i] == '&') {
      // "&&" draws as a single '&', and a lone '&' is dropped. For example, "Save && &Exit" is
      // measured as "Save & Exit".
      if (i + 1 < caption.size() && caption[i + 1] == '&') shown += caption[++i];
      continue;
    }
    shown += caption[i];
  }
  // An empty caption is measured as a blank, so the label keeps a line's height.
  if (shown.empty()) shown = " ";
  // Wrapped text is measured against the current width.
  TSize s =
      wordWrap_ ? WidgetBackend::WrappedTextExtent(*Font(), shown, Width()) : WidgetBackend::TextExtent(*Font(), shown);
  int x = Left();
  // Right-aligned labels keep their right edge. For example, Left 10 and Width 65 with a measured
  // width of 40 give x 35, so the right edge stays at 75.
  if (alignment_ == taRightJustify) x += Width() - s.cx;
  SetBounds(x, Top(), s.cx, s.cy);
}

// Each setter stores the value, pushes it to the peer when one exists, then re-measures the label.
#define QV_LABEL_SETTER(Setter, Type, field)       \
  void TCustomLabel::Setter(Type v) {              \
    field = v;                                     \
    if (TLabelPeer* p = LabelPeer()) p->Setter(v); \
    AdjustSize();                                  \
  }
QV_LABEL_SETTER(SetAlignment, TAlignment, alignment_)
QV_LABEL_SETTER(SetLayout, TTextLayout, layout_)
QV_LABEL_SETTER(SetShowAccelChar, bool, showAccelChar_)
QV_LABEL_SETTER(SetTransparent, bool, transparent_)
QV_LABEL_SETTER(SetWordWrap, bool, wordWrap_)

void TCustomLabel::SetFocusControl(TWinControl* v) {
  // The free notification moves from the old control to the new one, so Notification can clear the
  // pointer when the linked control is removed.
  if (focusControl_) focusControl_->RemoveFreeNotification(this);
  focusControl_ = v;
  if (v) v->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // Drops the link when the focus control is removed, so the pointer never refers to a freed
  // control.
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

}  // namespace qv
