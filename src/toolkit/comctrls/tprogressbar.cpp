/*
 * Implements the progress bar's range logic and its link to a platform range peer. Min, Max and
 * Position live in fields, and SetMin, SetMax and SetPosition keep Min <= Position <= Max. The
 * range, position, orientation and style setters change the fields first and reach the peer only
 * when PeerView finds one, so the control can be set up before its window exists. CreatePeer
 * records the typed peer in rangePeer_, and InitPeer then copies orientation, style, range and
 * position onto the new peer.
 */
#include "toolkit/comctrls/tprogressbar.h"

#include <algorithm>
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiOrientation() {
  static const TTypeInfo t = TTypeInfo::Enum("TProgressBarOrientation", {"pbHorizontal", "pbVertical"});
  return &t;
}
const TTypeInfo* tiStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TProgressBarStyle", {"pbstNormal", "pbstMarquee"});
  return &t;
}
const TTypeInfo* tiState() {
  static const TTypeInfo t = TTypeInfo::Enum("TProgressBarState", {"pbsNormal", "pbsError", "pbsPaused"});
  return &t;
}
}  // namespace

using S = TProgressBar;
QV_DEFINE_CLASS(
    TProgressBar, TWinControl,
    PublishList({Prop<&S::BackgroundColor, &S::SetBackgroundColor>("BackgroundColor", tiColor(), clDefault),
                 Prop<&S::BarColor, &S::SetBarColor>("BarColor", tiColor(), clDefault),
                 Prop<&S::MarqueeInterval, &S::SetMarqueeInterval>("MarqueeInterval", tiInteger(), 10),
                 Prop<&S::Max, &S::SetMax>("Max", tiInteger(), 100), Prop<&S::Min, &S::SetMin>("Min", tiInteger(), 0),
                 Prop<&S::Orientation, &S::SetOrientation>("Orientation", tiOrientation(), pbHorizontal),
                 Prop<&S::Position, &S::SetPosition>("Position", tiInteger(), 0),
                 Prop<&S::Smooth, &S::SetSmooth>("Smooth", tiBoolean(), 0),
                 Prop<&S::SmoothReverse, &S::SetSmoothReverse>("SmoothReverse", tiBoolean(), 0),
                 Prop<&S::State, &S::SetState>("State", tiState(), pbsNormal),
                 Prop<&S::Step, &S::SetStep>("Step", tiInteger(), 10),
                 Prop<&S::Style, &S::SetStyle>("Style", tiStyle(), pbstNormal)},
                "Align Anchors BorderWidth Constraints DoubleBuffered DragCursor DragKind DragMode Enabled Hint "
                "Max Min Orientation ParentDoubleBuffered ParentShowHint PopupMenu Position Smooth Style "
                "MarqueeInterval BarColor BackgroundColor SmoothReverse Step State ShowHint TabOrder TabStop "
                "Visible OnContextPopup OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnMouseDown "
                "OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnStartDock OnStartDrag",
                &TWinControl::CatalogProp))

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) { InitGeometry(0, 0, 150, 16); }

// Raising Min above Max pulls Max up with it, so the range never inverts. For example, Min 0, Max
// 100, Position 50 and then SetMin(120) gives Min 120, Max 120 and Position 120. Push then resends
// both the range and the position.
void TProgressBar::SetMin(int v) {
  min_ = v;
  max_ = std::max(max_, v);
  position_ = std::clamp(position_, min_, max_);
  Push();
}

// Mirrors SetMin: lowering Max below Min drags Min down to it before Position is clamped, so
// SetMax(-5) on 0..100 leaves -5..-5.
void TProgressBar::SetMax(int v) {
  max_ = v;
  min_ = std::min(min_, v);
  position_ = std::clamp(position_, min_, max_);
  Push();
}

void TProgressBar::SetPosition(int v) {
  position_ = std::clamp(v, min_, max_);
  if (TRangePeer* p = PeerView(rangePeer_)) p->SetPosition(position_);
}

// Wraps instead of stopping at Max. With Min 0, Max 100, Position 95 and delta 10, pos is 105,
// which becomes 0 + 105 % 100 = 5. A zero span, or a step below Min, is left for SetPosition to
// clamp.
void TProgressBar::StepBy(int delta) {
  int span = max_ - min_;
  int pos = position_ + delta;
  if (pos > max_ && span > 0) pos = min_ + (pos - min_) % span;
  SetPosition(pos);
}

void TProgressBar::SetOrientation(TProgressBarOrientation v) {
  if (orientation_ == v) return;
  orientation_ = v;
  // Swapping width and height turns a 150x16 bar into 16x150. While loading this is skipped, so
  // bounds read from the stream are not swapped.
  if (!(ComponentState() & csLoading)) SetBounds(Left(), Top(), Height(), Width());
  if (TRangePeer* p = PeerView(rangePeer_)) p->SetVertical(v == pbVertical);
}

void TProgressBar::SetStyle(TProgressBarStyle v) {
  style_ = v;
  if (TRangePeer* p = PeerView(rangePeer_)) p->SetMarquee(v == pbstMarquee);
}

// Does nothing without a peer. InitPeer calls it again once the window exists, so values set
// earlier still arrive.
void TProgressBar::Push() {
  TRangePeer* p = PeerView(rangePeer_);
  if (!p) return;
  p->SetRange(min_, max_);
  p->SetPosition(position_);
}

std::unique_ptr<TWidgetPeer> TProgressBar::CreatePeer() {
  // The typed peer is kept in rangePeer_, which every setter reads through PeerView to reach the
  // window.
  return KeepPeer(TPeerFactory<TRangePeer>::Create(PeerKind(), this), rangePeer_);
}

void TProgressBar::InitPeer() {
  // Runs after the base setup. Orientation and style are sent here because setters called before
  // the window existed only stored them.
  TWinControl::InitPeer();
  TRangePeer* p = PeerView(rangePeer_);
  p->SetVertical(orientation_ == pbVertical);
  p->SetMarquee(style_ == pbstMarquee);
  Push();
}

}  // namespace qv
