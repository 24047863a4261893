/*
 * Lays out, paints and drags the bands of a control bar; a band is any visible child whose Align
 * is alNone. AlignControls sorts these children into rows by their Top and packs each row from
 * left to right, leaving room for grabbers. Paint draws the outer bevel and two raised lines per
 * grabber. With AutoDrag, a left press on a grabber stores the band in dragging_ and mouse moves
 * reposition it. A left release clears dragging_ and fires OnBandMove. A free notification on the
 * dragged band clears dragging_ if that band is destroyed mid-drag.
 */
#include "toolkit/comctrls/tcontrolbar.h"

#include <algorithm>
#include <vector>
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv {

using S = TControlBar;
QV_DEFINE_CLASS(TControlBar, TCustomControl,
                PublishList({Prop<&S::AutoDock, &S::SetAutoDock>("AutoDock", tiBoolean(), 1),
                             Prop<&S::AutoDrag, &S::SetAutoDrag>("AutoDrag", tiBoolean(), 1),
                             Prop<&S::BevelInner, &S::SetBevelInner>("BevelInner", tiBevelCut(), bvRaised),
                             Prop<&S::BevelOuter, &S::SetBevelOuter>("BevelOuter", tiBevelCut(), bvLowered),
                             Prop<&S::BevelWidth, &S::SetBevelWidth>("BevelWidth", tiBevelWidth(), 1),
                             Prop<&S::RowSize, &S::SetRowSize>("RowSize", tiInteger(), 26),
                             Prop<&S::RowSnap, &S::SetRowSnap>("RowSnap", tiBoolean(), 1),
                             Event<&S::FOnBandDrag>("OnBandDrag", "TBandDragEvent"),
                             Event<&S::FOnBandInfo>("OnBandInfo", "TBandInfoEvent"),
                             Event<&S::FOnBandMove>("OnBandMove", "TBandMoveEvent"),
                             Event<&S::FOnBandPaint>("OnBandPaint", "TBandPaintEvent"),
                             Event<&S::FOnPaint>("OnPaint", "TNotifyEvent")},
                            "Align Anchors AutoDock AutoDrag AutoSize BevelInner BevelOuter BevelWidth BiDiMode "
                            "BorderWidth Color Constraints DockSite DragCursor DragKind DragMode Enabled "
                            "ParentBackground ParentColor ParentFont ParentShowHint PopupMenu RowSize RowSnap "
                            "ShowHint TabOrder TabStop Visible OnBandDrag OnBandInfo OnBandMove OnBandPaint "
                            "OnCanResize OnClick OnConstrainedResize OnContextPopup OnDockDrop OnDockOver OnDblClick "
                            "OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseActivate "
                            "OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnPaint OnResize "
                            "OnStartDock OnStartDrag OnUnDock",
                            &TWinControl::CatalogProp))

TControlBar::TControlBar(TComponent* owner) : TCustomControl(owner) {
  // The bar takes child controls as bands and paints its whole area itself.
  controlStyle_ |= csAcceptsControls | csOpaque;
  InitGeometry(0, 0, 100, 50);
  SetColor(clBtnFace);
}

int TControlBar::Edge() const {
  // Each bevel other than bvNone adds BevelWidth, so the defaults (raised inner, lowered outer,
  // width 1) give an edge of 2.
  return (bevelInner_ != bvNone ? bevelWidth_ : 0) + (bevelOuter_ != bvNone ? bevelWidth_ : 0);
}

void TControlBar::SetRowSize(int v) {
  // At least 1, because rows are found by dividing by RowSize.
  rowSize_ = std::max(1, v);
  Realign();
}

void TControlBar::SetBevelInner(TBevelCut v) {
  bevelInner_ = v;
  Realign();
  Invalidate();
}

void TControlBar::SetBevelOuter(TBevelCut v) {
  bevelOuter_ = v;
  Realign();
  Invalidate();
}

void TControlBar::SetBevelWidth(int v) {
  bevelWidth_ = v;
  Realign();
  Invalidate();
}

void TControlBar::AlignControls(TControl* control, TRect& rect) {
  TCustomControl::AlignControls(control, rect);
  if (ComponentState() & csLoading) return;
  int edge = Edge();
  struct Band {
    TControl* c;
    int row;
  };
  std::vector<Band> bands;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c->Align() != alNone || !c->Visible()) continue;
    // With RowSnap the Top is rounded to the nearest row, 2 pixels early: with edge 2 and RowSize
    // 26, Top 15 gives 24/26 = 0 but Top 17 gives 26/26 = row 1.
    int row = std::max(0, (c->Top() - edge + rowSize_ / 2 - 2) / rowSize_);
    // Without snapping, a band belongs to the row its Top falls in: with edge 2, Top 27 gives
    // 25/26 = row 0.
    if (!rowSnap_) row = std::max(0, (c->Top() - edge) / rowSize_);
    bands.push_back({c, row});
  }
  // stable_sort keeps child order for bands with the same row and Left.
  std::stable_sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) {
    return a.row != b.row ? a.row < b.row : a.c->Left() < b.c->Left();
  });
  int row = -1, next = 0;
  for (const Band& b : bands) {
    if (b.row != row) {
      row = b.row;
      // Each row restarts just past the edge and the first band's grabber: with edge 2 the first
      // Left is at least 2+11+2 = 15.
      next = edge + kGrabber + 2;
    }
    // A band keeps its Left when that is further right, but it is pushed clear of the previous
    // band and its own grabber.
    int left = std::max(b.c->Left(), next);
    // Rows sit RowSize apart, 2 pixels below the edge; with edge 2 and RowSize 26, row 1 is at Top
    // 30.
    int top = edge + row * rowSize_ + 2;
    if (left != b.c->Left() || top != b.c->Top()) b.c->SetBounds(left, top, b.c->Width(), b.c->Height());
    // Leaves room for the next grabber plus a 4-pixel gap: a band at 15 that is 50 wide puts the
    // next one at 80 or beyond.
    next = left + b.c->Width() + kGrabber + 4;
  }
}

TControl* TControlBar::BandAtGrabber(TPoint p) const {
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c->Align() != alNone || !c->Visible()) continue;
    // The grabber strip runs from kGrabber+2 pixels left of the band up to its Left, over the
    // band's height; the first matching child wins.
    if (p.X >= c->Left() - kGrabber - 2 && p.X < c->Left() && p.Y >= c->Top() && p.Y < c->Top() + c->Height()) return c;
  }
  return nullptr;
}

void TControlBar::Paint() {
  TCanvas* cv = Canvas();
  if (!cv) return;
  cv->Brush()->SetColor(Color());
  cv->FillRect(ClientRect());
  cv->Pen()->SetWidth(1);
  auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
    cv->Pen()->SetColor(col);
    cv->MoveTo(x1, y1);
    cv->LineTo(x2, y2);
  };
  int w = Width(), h = Height();
  if (bevelOuter_ != bvNone) {
    // Lowered puts the shadow on the top-left lines and the highlight on the bottom-right ones;
    // raised swaps them.
    TColor tl = bevelOuter_ == bvLowered ? clBtnShadow : clBtnHighlight;
    TColor br = bevelOuter_ == bvLowered ? clBtnHighlight : clBtnShadow;
    line(tl, 0, h - 1, 0, 0);
    line(tl, 0, 0, w - 1, 0);
    line(br, w - 1, 0, w - 1, h - 1);
    line(br, w - 1, h - 1, -1, h - 1);
  }
  // Each band's grabber: two raised lines down its left side.
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c->Align() != alNone || !c->Visible()) continue;
    int x = c->Left() - kGrabber, y1 = c->Top() + 1, y2 = c->Top() + c->Height() - 1;
    // Lines at 3 and 6 pixels into the grabber, each a highlight followed by a shadow one pixel to
    // its right.
    for (int k : {3, 6}) {
      line(clBtnHighlight, x + k, y1, x + k, y2);
      line(clBtnShadow, x + k + 1, y1, x + k + 1, y2);
    }
  }
  CallEvent<TNotifyEvent>(FOnPaint, this);
}

void TControlBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TEventScope scope(this);
  TCustomControl::MouseDown(button, shift, x, y);
  // The base handler runs first, and nothing more happens if the bar is due to be freed.
  if (FreePending() || button != mbLeft || !autoDrag_) return;
  dragging_ = BandAtGrabber({x, y});
  if (!dragging_) return;
  // If the band is destroyed mid-drag, Notification clears dragging_.
  dragging_->FreeNotification(this);
  // Offset of the press from the band's corner; it is negative in x because the grabber lies left
  // of the band, so pressing at 10 on a band at 20 gives -10, and moving to 50 puts the band at
  // 60.
  dragOffset_ = {x - dragging_->Left(), y - dragging_->Top()};
}

// A dragged band follows the mouse; the layout puts it into its row.
void TControlBar::MouseMove(TShiftState shift, int x, int y) {
  TEventScope scope(this);
  TCustomControl::MouseMove(shift, x, y);
  if (FreePending() || !dragging_ || !(shift & ssLeft)) return;
  // Clamped at 0 so a band cannot be dragged above or left of the client area.
  int top = std::max(0, y - dragOffset_.Y);
  int left = std::max(0, x - dragOffset_.X);
  dragging_->SetBounds(left, top, dragging_->Width(), dragging_->Height());
  Invalidate();
}

void TControlBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TEventScope scope(this);
  // Only a left release ends a drag.
  TControl* moved = button == mbLeft ? dragging_ : nullptr;
  if (moved) {
    // dragging_ is cleared before the base MouseUp and the event run, so handlers already see no
    // drag.
    moved->RemoveFreeNotification(this);
    dragging_ = nullptr;
  }
  TCustomControl::MouseUp(button, shift, x, y);
  // OnBandMove receives the moved band, unless the bar is due to be freed.
  if (moved && !FreePending()) CallEvent<void (*)(void*, TObject*, TControl*)>(FOnBandMove, this, moved);
}

void TControlBar::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation == opRemove && component == dragging_) dragging_ = nullptr;
}

}  // namespace qv
