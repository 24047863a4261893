/*
 * Implements a scrolling container that owns two scroll bars and, while AutoScroll is on, keeps
 * their ranges covering its visible unaligned children. It copies range, increment and position
 * into a scroll-box peer when there is one. Range work is deferred: alignment passes request it,
 * UpdateAutoRange runs it at once, and turning AutoScroll off or destroying the control cancels
 * it.
 */
#include "toolkit/controls/tscrollingwincontrol.h"

#include "toolkit/controls/tcontrolscrollbar.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TScrollingWinControl, TWinControl, {})

const TPropInfo* TScrollingWinControl::CatalogProp(std::string_view name) {
  using C = TScrollingWinControl;
  static const TPropCatalogue catalogue({Prop<&C::AutoScroll, &C::SetAutoScroll>("AutoScroll", tiBoolean()),
                                         Prop<&C::HorzScrollBar, &C::SetHorzScrollBar>(
                                             "HorzScrollBar", ClassType<TControlScrollBar>("TControlScrollBar")),
                                         Prop<&C::VertScrollBar, &C::SetVertScrollBar>(
                                             "VertScrollBar", ClassType<TControlScrollBar>("TControlScrollBar"))},
                                        &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner),
      horz_(new TControlScrollBar(this, sbHorizontal)),
      vert_(new TControlScrollBar(this, sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() {
  // The destroying mark and the cancellation come before any child goes, so no deferred
  // CalcAutoRange runs during teardown.
  MarkDestroying();
  AutoRangeWork::Cancel(this);
  DestroyComponents();
  // Children go before the scroll bars they might consult.
  while (ControlCount() > 0) delete Controls(ControlCount() - 1);
  delete horz_;
  delete vert_;
}

void TScrollingWinControl::SetHorzScrollBar(TControlScrollBar* v) { horz_->Assign(v); }
void TScrollingWinControl::SetVertScrollBar(TControlScrollBar* v) { vert_->Assign(v); }

void TScrollingWinControl::SetAutoScroll(bool v) {
  if (autoScroll_ == v) return;
  autoScroll_ = v;
  if (v)
    CalcAutoRange();
  else {
    // Turning AutoScroll off drops any queued range work and zeroes both ranges.
    AutoRangeWork::Cancel(this);
    horz_->SetRange(0);
    vert_->SetRange(0);
  }
}

void TScrollingWinControl::ScrollBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // Alignment is held back while each child moves, so there is at most one realign, at
  // EnableAlign, instead of one per child.
  DisableAlign();
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
  }
  EnableAlign();
}

void TScrollingWinControl::ScrollInView(TControl* c) {
  if (!c || c->Parent() != this) return;
  // Scrolls only as far as needed to bring each edge into view: a child at Left -20 moves the
  // horizontal position back by 20, and one at Left 150, Width 100 in a 200-wide client moves it
  // forward by 50.
  if (c->Left() < 0)
    horz_->SetPosition(horz_->Position() + c->Left());
  else if (c->Left() + c->Width() > ClientWidth())
    horz_->SetPosition(horz_->Position() + c->Left() + c->Width() - ClientWidth());
  if (c->Top() < 0)
    vert_->SetPosition(vert_->Position() + c->Top());
  else if (c->Top() + c->Height() > ClientHeight())
    vert_->SetPosition(vert_->Position() + c->Top() + c->Height() - ClientHeight());
}

// With AutoScroll the ranges cover the children (in unscrolled coordinates).
void TScrollingWinControl::UpdateAutoRange() { AutoRangeWork::RunNow(this); }

void TScrollingWinControl::CalcAutoRange() {
  AutoRangeWork::Cancel(this);
  if (!autoScroll_ || Destroying()) return;
  // Each child's edges have the current position added back, so ranges are in unscrolled
  // coordinates; a child at Left 50, Width 100 with position 30 needs range 180. Hidden and
  // aligned children do not count.
  int right = 0, bottom = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible() || c->Align() != alNone) continue;
    right = std::max(right, c->Left() + c->Width() + horz_->Position());
    bottom = std::max(bottom, c->Top() + c->Height() + vert_->Position());
  }
  // A range is written only when it differs from the current one.
  if (right != horz_->Range()) horz_->SetRange(right);
  if (bottom != vert_->Range()) vert_->SetRange(bottom);
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
  TWinControl::AlignControls(control, rect);
  // Each alignment pass only queues range work, and the pass over all children runs once later.
  if (autoScroll_ && !Destroying()) AutoRangeWork::Request(this);
}

void TScrollingWinControl::ScrollBarsChanged() {
  TScrollBoxPeer* p = ScrollPeer();
  if (!p) return;
  // A hidden bar reports range 0 to the peer.
  p->SetScrollRange(sbHorizontal, horz_->Visible() ? horz_->Range() : 0);
  p->SetScrollRange(sbVertical, vert_->Visible() ? vert_->Range() : 0);
  p->SetScrollIncrement(sbHorizontal, horz_->Increment());
  p->SetScrollIncrement(sbVertical, vert_->Increment());
  p->SetScrollPos(sbHorizontal, horz_->Position());
  p->SetScrollPos(sbVertical, vert_->Position());
}

int TScrollingWinControl::ScrollPos(TScrollBarKind bar) const {
  return (bar == sbHorizontal ? horz_ : vert_)->Position();
}

void TScrollingWinControl::SetScrollPos(TScrollBarKind bar, int pos) {
  (bar == sbHorizontal ? horz_ : vert_)->SetPosition(pos);
}

void TScrollingWinControl::InitPeer() {
  TWinControl::InitPeer();
  ScrollBarsChanged();
}

// The user moved a scroll bar: children follow.
void TScrollingWinControl::PeerScrolled(int code, int& pos) {
  // Code 0 selects the horizontal bar; any other code selects the vertical one.
  TControlScrollBar* bar = code == 0 ? horz_ : vert_;
  bar->SetPosition(pos);
}

}  // namespace qv
