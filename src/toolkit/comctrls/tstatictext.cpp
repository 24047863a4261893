/*
 * Implements a static text control that shows its caption in a panel peer with an optional single
 * or sunken border. The alignment and border setters store the value and forward it when
 * panelPeer_ has a window; InitPeer sends both once the peer exists. With AutoSize, AdjustSize
 * sizes the control to the caption's extent plus the border frame. FocusControl is tracked through
 * free notification, so it is cleared when that control is destroyed.
 */
#include "toolkit/comctrls/tstatictext.h"

#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiStaticBorderStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TStaticBorderStyle", {"sbsNone", "sbsSingle", "sbsSunken"});
  return &t;
}
}  // namespace

using S = TStaticText;
QV_DEFINE_CLASS(TStaticText, TWinControl,
                PublishList({Prop<&S::Alignment, &S::SetAlignment>("Alignment", tiAlignment(), taLeftJustify),
                             Prop<&S::BorderStyle, &S::SetBorderStyle>("BorderStyle", tiStaticBorderStyle(), sbsNone),
                             Prop<&S::FocusControl, &S::SetFocusControl>("FocusControl",
                                                                         ClassType<TWinControl>("TWinControl")),
                             Prop<&S::ShowAccelChar, &S::SetShowAccelChar>("ShowAccelChar", tiBoolean(), 1),
                             Prop<&S::Transparent, &S::SetTransparent>("Transparent", tiBoolean(), 1),
                             Prop<&TControl::AutoSize, &TControl::SetAutoSize>("AutoSize", tiBoolean(), 1)},
                            "Align Alignment Anchors AutoSize BiDiMode BorderStyle Caption Color Constraints "
                            "DragCursor DragKind DragMode Enabled FocusControl Font ParentBiDiMode ParentColor "
                            "ParentFont ParentShowHint PopupMenu ShowAccelChar ShowHint TabOrder TabStop Transparent "
                            "Visible OnClick OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag "
                            "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnStartDock "
                            "OnStartDrag",
                            &TWinControl::CatalogProp))

TStaticText::TStaticText(TComponent* owner) : TWinControl(owner) {
  InitGeometry(0, 0, 65, 17);
  // AutoSize is on by default, matching the published default of true.
  SetAutoSize(true);
}

void TStaticText::SetAlignment(TAlignment v) {
  alignment_ = v;
  if (TPanelPeer* p = PeerView(panelPeer_)) p->SetAlignment(v);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle v) {
  borderStyle_ = v;
  PushBorder();
  // The frame width depends on the border, so the size is recomputed.
  AdjustSize();
}

void TStaticText::SetFocusControl(TWinControl* v) {
  // Moves the free notification from the old control to the new one, so Notification can null
  // focusControl_ on destruction.
  if (focusControl_) focusControl_->RemoveFreeNotification(this);
  focusControl_ = v;
  if (v) v->FreeNotification(this);
}

void TStaticText::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TStaticText::AdjustSize() {
  // Skipped while loading, so streamed bounds are kept.
  if (!AutoSize() || (ComponentState() & csLoading)) return;
  TSize s = WidgetBackend::TextExtent(*Font(), Caption());
  // For example, a 40x13 caption with a border gets 44x17: the text plus a 2-pixel frame on each
  // side. With sbsNone it stays 40x13.
  int frame = borderStyle_ == sbsNone ? 0 : 2;
  SetBounds(Left(), Top(), s.cx + 2 * frame, s.cy + 2 * frame);
}

void TStaticText::TextChanged() {
  TWinControl::TextChanged();
  Invalidate();
}

// A single border is a flat line, a sunken one the lowered bevel.
void TStaticText::PushBorder() {
  TPanelPeer* p = PeerView(panelPeer_);
  if (!p) return;
  // The single and sunken styles map onto separate peer settings, so each call clears what the
  // other style set.
  p->SetBorderStyle(borderStyle_ == sbsSingle ? bsSingle : bsNone);
  p->SetBevels(borderStyle_ == sbsSunken ? bvLowered : bvNone, bvNone, 1);
}

std::unique_ptr<TWidgetPeer> TStaticText::CreatePeer() {
  return KeepPeer(TPeerFactory<TPanelPeer>::Create(PeerKind(), this), panelPeer_);
}

void TStaticText::InitPeer() {
  TWinControl::InitPeer();
  // The peer exists here because the base InitPeer ran first, so alignment set before the window
  // was made is applied now.
  panelPeer_->SetAlignment(alignment_);
  PushBorder();
}

}  // namespace qv
