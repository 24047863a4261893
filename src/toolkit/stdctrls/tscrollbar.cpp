/*
 * A scroll bar that keeps its range, position, page size and step sizes itself. Every range or
 * position change goes through SetParams, which validates the values, clamps the position, pushes
 * everything to the peer and raises OnChange only when the position moved. Push maps the range for
 * the peer so that, with a page size, the peer's maximum is the last valid position. User
 * scrolling enters through PeerScrolled, passes OnScroll, and then sets the position.
 */
#include "toolkit/stdctrls/tscrollbar.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

using S = TScrollBar;
QV_DEFINE_CLASS(
    TScrollBar, TWinControl,
    PublishList({Prop<&S::Kind, &S::SetKind>("Kind", tiScrollBarKind(), sbHorizontal),
                 Prop<&S::LargeChange, &S::SetLargeChange>("LargeChange", tiScrollBarInc(), 1),
                 Prop<&S::Max, &S::SetMax>("Max", tiInteger(), 100), Prop<&S::Min, &S::SetMin>("Min", tiInteger(), 0),
                 Prop<&S::PageSize, &S::SetPageSize>("PageSize", tiInteger()),
                 Prop<&S::Position, &S::SetPosition>("Position", tiInteger(), 0),
                 Prop<&S::SmallChange, &S::SetSmallChange>("SmallChange", tiScrollBarInc(), 1),
                 Event<&S::FOnChange>("OnChange", "TNotifyEvent"), Event<&S::FOnScroll>("OnScroll", "TScrollEvent")},
                "Align Anchors BiDiMode Constraints Ctl3D DoubleBuffered DragCursor DragKind DragMode "
                "Enabled Kind LargeChange Max Min PageSize ParentBiDiMode ParentCtl3D "
                "ParentDoubleBuffered ParentShowHint PopupMenu Position ShowHint SmallChange TabOrder "
                "TabStop Visible OnChange OnContextPopup OnDragDrop OnDragOver OnEndDock OnEndDrag "
                "OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp OnScroll OnStartDock OnStartDrag",
                [](std::string_view n) {
                  // TabStop gets its own entry from TWinControl::TabStopTrue, matching the
                  // SetTabStop(true) in the constructor; every other name goes to TWinControl's
                  // catalog.
                  return SameText(n, "TabStop") ? TWinControl::TabStopTrue() : TWinControl::CatalogProp(n);
                }))

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
  InitGeometry(0, 0, 121, 17);
  SetTabStop(true);
}

void TScrollBar::SetKind(TScrollBarKind v) {
  if (kind_ == v) return;
  kind_ = v;
  // Switching orientation swaps width and height, so a 121 by 17 bar becomes 17 by 121; this is
  // skipped while loading.
  if (!(ComponentState() & csLoading)) SetBounds(Left(), Top(), Height(), Width());
  if (TScrollBarPeer* p = ScrollBarPeer()) p->SetKind(v);
}

void TScrollBar::SetParams(int position, int min, int max) {
  // The check comes before any field changes, so a failed call leaves the bar as it was; for
  // example, max 50 with page size 60 throws.
  if (max < min || max < pageSize_) throw EToolkitError("EInvalidOperation", "Scroll bar property out of range");
  // top is the highest position: min 0, max 100 and page 10 give 91, so a position of 95 is
  // clamped to 91. With no page size, top is max.
  int top = pageSize_ > 0 ? max - pageSize_ + 1 : max;
  // std::max keeps the clamp range valid when top falls below min, as with min 50, max 60 and page
  // 20, where top is 41.
  position = std::clamp(position, min, std::max(min, top));
  bool changed = position != position_;
  min_ = min;
  max_ = max;
  position_ = position;
  // Push runs even when the position is unchanged, so the peer picks up a new range.
  Push();
  if (changed) Change();
}

void TScrollBar::SetPageSize(int v) {
  // The page may cover the whole span: for 0..100, up to 101.
  if (v < 0 || v > max_ - min_ + 1) throw EToolkitError("EInvalidOperation", "Scroll bar property out of range");
  pageSize_ = v;
  // Re-applying the current values clamps the position to the new page.
  SetParams(position_, min_, max_);
}

void TScrollBar::SetLargeChange(int v) {
  // The step is clamped to 1..32767; 0 becomes 1.
  largeChange_ = std::clamp(v, 1, 32767);
  Push();
}

void TScrollBar::SetSmallChange(int v) {
  smallChange_ = std::clamp(v, 1, 32767);
  Push();
}

void TScrollBar::Push() {
  TScrollBarPeer* p = ScrollBarPeer();
  if (!p) return;
  // The peer's upper limit is the same last position as in SetParams.
  p->SetRange(min_, pageSize_ > 0 ? std::max(min_, max_ - pageSize_ + 1) : max_);
  // When a page size is set it also serves as the page step, overriding LargeChange.
  p->SetSteps(smallChange_, pageSize_ > 0 ? pageSize_ : largeChange_);
  p->SetPosition(position_);
}

void TScrollBar::Change() { CallEvent<TNotifyEvent>(FOnChange, this); }

void TScrollBar::Scroll(TScrollCode code, int& pos) { CallEvent<TScrollEvent>(FOnScroll, this, code, &pos); }

// The user moved the bar: OnScroll may correct the position, then it is taken.
void TScrollBar::PeerScrolled(int code, int& pos) {
  // Line and page codes compute the target from the current position; other codes keep the
  // position the peer reported.
  if (code == scPageDown || code == scPageUp || code == scLineDown || code == scLineUp) {
    int step = code == scPageDown || code == scPageUp ? largeChange_ : smallChange_;
    pos = position_ + (code == scPageDown || code == scLineDown ? step : -step);
  }
  Scroll(TScrollCode(code), pos);
  // Except at scEndScroll the result is applied and clamped, then written back: from 95 with
  // LargeChange 10 on 0..100, a page down asks for 105 and returns 100.
  if (code != scEndScroll) SetPosition(pos);
  pos = position_;
}

std::unique_ptr<TWidgetPeer> TScrollBar::CreatePeer() {
  // The typed pointer kept in scrollBarPeer_ is what ScrollBarPeer reads through PeerView.
  return KeepPeer(TPeerFactory<TScrollBarPeer>::Create(PeerKind(), this), scrollBarPeer_);
}

void TScrollBar::InitPeer() {
  TWinControl::InitPeer();
  ScrollBarPeer()->SetKind(kind_);
  // The peer gets its orientation first, then the range, steps and position.
  Push();
}

}  // namespace qv
