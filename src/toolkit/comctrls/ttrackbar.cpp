/*
 * Keeps a track bar's range, position, step sizes, orientation and tick settings in fields, and
 * registers them as published properties with their defaults. Each setter stores its value, then
 * Push or PushTicks forwards it to the range peer. Both return at once while there is no peer, and
 * InitPeer replays all of it once the peer exists. SetPosition is the only place that clamps the
 * position and raises OnChange. SetMin, SetMax and PeerScrolled (the user moving the thumb) all
 * route through it.
 */
#include "toolkit/comctrls/ttrackbar.h"

#include <algorithm>
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// The names are listed in the same order as the TTrackBarOrientation values, so an enum value
// doubles as its name's index.
const TTypeInfo* tiOrientation() {
  static const TTypeInfo t = TTypeInfo::Enum("TTrackBarOrientation", {"trHorizontal", "trVertical"});
  return &t;
}
const TTypeInfo* tiTickMark() {
  static const TTypeInfo t = TTypeInfo::Enum("TTickMark", {"tmBottomRight", "tmTopLeft", "tmBoth"});
  return &t;
}
const TTypeInfo* tiTickStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TTickStyle", {"tsNone", "tsAuto", "tsManual"});
  return &t;
}
const TTypeInfo* tiToolTip() {
  static const TTypeInfo t = TTypeInfo::Enum("TPositionToolTip", {"ptNone", "ptTop", "ptLeft", "ptBottom", "ptRight"});
  return &t;
}
}  // namespace

using S = TTrackBar;
// Each Prop pairs a getter and setter with a published name, a type and a default. The string
// names everything the track bar publishes, including inherited members. The lambda resolves a
// name to its property description.
QV_DEFINE_CLASS(
    TTrackBar, TWinControl,
    PublishList({Prop<&S::Frequency, &S::SetFrequency>("Frequency", tiInteger(), 1),
                 Prop<&S::LineSize, &S::SetLineSize>("LineSize", tiInteger(), 1),
                 Prop<&S::Max, &S::SetMax>("Max", tiInteger(), 10), Prop<&S::Min, &S::SetMin>("Min", tiInteger(), 0),
                 Prop<&S::Orientation, &S::SetOrientation>("Orientation", tiOrientation(), trHorizontal),
                 Prop<&S::PageSize, &S::SetPageSize>("PageSize", tiInteger(), 2),
                 Prop<&S::Position, &S::SetPosition>("Position", tiInteger(), 0),
                 Prop<&S::PositionToolTip, &S::SetPositionToolTip>("PositionToolTip", tiToolTip(), 0),
                 Prop<&S::SelEnd, &S::SetSelEnd>("SelEnd", tiInteger(), 0),
                 Prop<&S::SelStart, &S::SetSelStart>("SelStart", tiInteger(), 0),
                 Prop<&S::ShowSelRange, &S::SetShowSelRange>("ShowSelRange", tiBoolean(), 1),
                 Prop<&S::SliderVisible, &S::SetSliderVisible>("SliderVisible", tiBoolean(), 1),
                 Prop<&S::ThumbLength, &S::SetThumbLength>("ThumbLength", tiInteger(), 20),
                 Prop<&S::TickMarks, &S::SetTickMarks>("TickMarks", tiTickMark(), tmBottomRight),
                 Prop<&S::TickStyle, &S::SetTickStyle>("TickStyle", tiTickStyle(), tsAuto),
                 Event<&S::FOnChange>("OnChange", "TNotifyEvent")},
                "Align Anchors BorderWidth Constraints Ctl3D DoubleBuffered DragCursor DragKind DragMode Enabled "
                "Frequency Hint LineSize Max Min Orientation ParentCtl3D ParentDoubleBuffered ParentShowHint "
                "PageSize PopupMenu Position PositionToolTip SelEnd SelStart ShowHint ShowSelRange SliderVisible "
                "TabOrder TabStop ThumbLength TickMarks TickStyle Visible OnChange OnContextPopup OnDragDrop "
                "OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp OnStartDock "
                "OnStartDrag",
                [](std::string_view n) {
                  // TabStop is looked up as TWinControl::TabStopTrue(), matching the constructor's
                  // SetTabStop(true). Every other name falls back to TWinControl's catalogue.
                  return SameText(n, "TabStop") ? TWinControl::TabStopTrue() : TWinControl::CatalogProp(n);
                }))

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
  // A new track bar starts 150 wide and 45 high, which suits the default horizontal orientation.
  InitGeometry(0, 0, 150, 45);
  SetTabStop(true);
}

// Raising Min past Max drags Max along, so Min <= Max always holds for the clamp in SetPosition.
// For example, with 0..10 and position 5, SetMin(15) makes the range 15..15 and moves the position
// to 15, raising OnChange.
void TTrackBar::SetMin(int v) {
  min_ = v;
  max_ = std::max(max_, v);
  Push();
  SetPosition(position_);
}

// This mirrors SetMin. With 0..10 and position 0, SetMax(-5) makes the range -5..-5 and the
// position -5.
void TTrackBar::SetMax(int v) {
  max_ = v;
  min_ = std::min(min_, v);
  Push();
  SetPosition(position_);
}

// OnChange fires only when the clamped value differs from the current one. For example, at
// position 10 on 0..10, SetPosition(12) clamps to 10 and returns without an event.
void TTrackBar::SetPosition(int v) {
  v = std::clamp(v, min_, max_);
  if (v == position_) return;
  position_ = v;
  if (TRangePeer* p = PeerView(rangePeer_)) p->SetPosition(v);
  Changed();
}

// Frequency only affects ticks, so only the tick settings are resent.
void TTrackBar::SetFrequency(int v) {
  frequency_ = v;
  PushTicks();
}

// Push resends range, steps and position together, so changing one step size costs the same as
// changing the range.
void TTrackBar::SetLineSize(int v) {
  lineSize_ = v;
  Push();
}

void TTrackBar::SetPageSize(int v) {
  pageSize_ = v;
  Push();
}

// Outside loading, width and height swap, so a 150x45 horizontal bar becomes 45x150. While
// loading, the streamed bounds are kept as they are.
void TTrackBar::SetOrientation(TTrackBarOrientation v) {
  if (orientation_ == v) return;
  orientation_ = v;
  if (!(ComponentState() & csLoading)) SetBounds(Left(), Top(), Height(), Width());
  if (TRangePeer* p = PeerView(rangePeer_)) p->SetVertical(v == trVertical);
}

void TTrackBar::SetTickMarks(TTickMark v) {
  tickMarks_ = v;
  PushTicks();
}

void TTrackBar::SetTickStyle(TTickStyle v) {
  tickStyle_ = v;
  PushTicks();
}

// This is the single place OnChange is raised; SetPosition calls it only after an actual change.
void TTrackBar::Changed() { CallEvent<TNotifyEvent>(FOnChange, this); }

// The user moved the thumb (mouse or keys).
void TTrackBar::PeerScrolled(int, int& pos) {
  // The clamped value is written back so the peer shows the position actually kept. For example, a
  // reported 12 on range 0..10 returns as 10.
  SetPosition(pos);
  pos = position_;
}

// This sends range, line and page steps, and the current position in that order. It does nothing
// before CreatePeer has run.
void TTrackBar::Push() {
  TRangePeer* p = PeerView(rangePeer_);
  if (!p) return;
  p->SetRange(min_, max_);
  p->SetSteps(lineSize_, pageSize_);
  p->SetPosition(position_);
}

// Marks along the bottom or right by default; tmTopLeft and tmBoth as named.
void TTrackBar::PushTicks() {
  TRangePeer* p = PeerView(rangePeer_);
  if (!p) return;
  // tsNone sends 0 whatever TickMarks says. Otherwise tmTopLeft gives 1, tmBottomRight 2, and
  // tmBoth 3, the two single values combined. tsAuto and tsManual are treated alike here.
  int marks = tickStyle_ == tsNone ? 0 : tickMarks_ == tmBoth ? 3 : tickMarks_ == tmTopLeft ? 1 : 2;
  p->SetTicks(marks, frequency_);
}

// rangePeer_ is passed to KeepPeer along with the new peer. The setters later reach that peer
// through PeerView(rangePeer_).
std::unique_ptr<TWidgetPeer> TTrackBar::CreatePeer() {
  return KeepPeer(TPeerFactory<TRangePeer>::Create(PeerKind(), this), rangePeer_);
}

// The base initialisation runs first. Then orientation, range, steps, position and ticks are
// replayed, so every value set before the peer existed takes effect.
void TTrackBar::InitPeer() {
  TWinControl::InitPeer();
  PeerView(rangePeer_)->SetVertical(orientation_ == trVertical);
  Push();
  PushTicks();
}

}  // namespace qv
