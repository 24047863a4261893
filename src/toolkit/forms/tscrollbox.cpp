/*
 * Makes a bordered scrolling container. With bsSingle the border is one pixel on each side and
 * lies outside the client area; the style is kept in the object and copied to the scroll box peer
 * whenever one exists. BorderStyle is published with bsSingle as its default, alongside the
 * standard control set looked up through TScrollingWinControl's catalog.
 */
#include "toolkit/forms/tscrollbox.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TScrollBox, TScrollingWinControl,
                PublishList({Prop<&TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle>("BorderStyle", tiBorderStyle(),
                                                                                         bsSingle)},
                            "Align Anchors AutoScroll AutoSize BiDiMode BorderStyle Constraints DockSite "
                            "DoubleBuffered DragCursor DragKind DragMode Enabled Color Ctl3D Font Padding "
                            "ParentBiDiMode ParentBackground ParentColor ParentCtl3D ParentDoubleBuffered ParentFont "
                            "ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible HorzScrollBar VertScrollBar "
                            "OnCanResize OnClick OnConstrainedResize OnContextPopup OnDblClick OnDockDrop OnDockOver "
                            "OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseActivate "
                            "OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnMouseWheel "
                            "OnMouseWheelDown OnMouseWheelUp OnResize OnStartDock OnStartDrag OnUnDock",
                            &TScrollingWinControl::CatalogProp))

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
  controlStyle_ = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  InitGeometry(0, 0, 185, 41);
  SetColor(clBtnFace);
}

// The border is outside the client area.
TRect TScrollBox::ClientRect() const {
  // For example, a 185 by 41 box with bsSingle has a client rect of 0, 0, 183, 39; sizes below 2
  // clamp to zero instead of going negative.
  int b = borderStyle_ == bsSingle ? 1 : 0;
  return {0, 0, std::max(0, Width() - 2 * b), std::max(0, Height() - 2 * b)};
}

void TScrollBox::SetBorderStyle(TBorderStyle v) {
  // Any value other than bsNone is stored as bsSingle, so only these two styles reach the peer and
  // ClientRect.
  borderStyle_ = v == bsNone ? bsNone : bsSingle;
  // Without a peer the value is only stored; InitPeer applies it once the peer exists.
  if (TScrollBoxPeer* p = ScrollPeer()) p->SetBorderStyle(borderStyle_);
  // Realign lays the children out again, as switching style grows or shrinks the client rect by
  // two pixels each way.
  Realign();
}

std::unique_ptr<TWidgetPeer> TScrollBox::CreatePeer() {
  return KeepScrollPeer(TPeerFactory<TScrollBoxPeer>::Create(PeerKind(), this));
}

void TScrollBox::InitPeer() {
  // The base setup runs first, then the stored style, possibly set before the peer existed, is
  // applied.
  TScrollingWinControl::InitPeer();
  ScrollPeer()->SetBorderStyle(borderStyle_);
}

}  // namespace qv
