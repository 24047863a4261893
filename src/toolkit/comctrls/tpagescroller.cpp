/*
 * Slides one child window along one axis past the scroller's view. Position is the child's offset,
 * kept between 0 and MaxPosition, which is how far the child's length exceeds the client length.
 * AlignControls places the child from Position, the margins and whether the leading button shows.
 * Paint draws an arrow at each end that can still scroll. A left click on either end moves
 * Position by a quarter of the view, after OnScroll may change that step. The child is tracked by
 * free notification and cleared when it is freed.
 */
#include "toolkit/comctrls/tpagescroller.h"

#include <algorithm>
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiOrientation() {
  static const TTypeInfo t = TTypeInfo::Enum("TPageScrollerOrientation", {"soHorizontal", "soVertical"});
  return &t;
}
}  // namespace

using S = TPageScroller;
QV_DEFINE_CLASS(TPageScroller, TCustomControl,
                PublishList({Prop<&S::AutoScroll, &S::SetAutoScroll>("AutoScroll", tiBoolean(), 0),
                             Prop<&S::ButtonSize, &S::SetButtonSize>("ButtonSize", tiInteger(), 12),
                             Prop<&S::Control, &S::SetControl>("Control", ClassType<TWinControl>("TWinControl")),
                             Prop<&S::DragScroll, &S::SetDragScroll>("DragScroll", tiBoolean(), 1),
                             Prop<&S::Margin, &S::SetMargin>("Margin", tiInteger(), 0),
                             Prop<&S::Orientation, &S::SetOrientation>("Orientation", tiOrientation(), soHorizontal),
                             Prop<&S::Position, &S::SetPosition>("Position", tiInteger(), 0),
                             Event<&S::FOnScroll>("OnScroll", "TPageScrollEvent")},
                            "Align Anchors AutoScroll BorderWidth ButtonSize Color Constraints Control DoubleBuffered "
                            "DragScroll DragCursor DragKind DragMode Enabled Font Margin Orientation ParentColor "
                            "ParentDoubleBuffered ParentFont ParentShowHint PopupMenu Position ShowHint TabOrder "
                            "TabStop Visible OnClick OnContextPopup OnDragDrop OnDragOver OnEndDrag OnEnter OnExit "
                            "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnResize "
                            "OnScroll OnStartDrag",
                            &TWinControl::CatalogProp))

TPageScroller::TPageScroller(TComponent* owner) : TCustomControl(owner) {
  // The scrolled control must be a child of the scroller, so the scroller accepts controls placed
  // in it.
  controlStyle_ |= csAcceptsControls;
  InitGeometry(0, 0, 150, 45);
  SetColor(clBtnFace);
}

void TPageScroller::SetControl(TWinControl* v) {
  // The scroller cannot take itself as its control.
  if (v == control_ || v == this) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = v;
  if (v) {
    v->FreeNotification(this);
    // While loading, the streamed parent is left alone; otherwise the control is moved into the
    // scroller so that AlignControls places it.
    if (!(ComponentState() & csLoading) && v->Parent() != this) v->SetParent(this);
  }
  Realign();
}

void TPageScroller::SetOrientation(TPageScrollerOrientation v) {
  orientation_ = v;
  // A position measured along the old axis means nothing on the new one, so it restarts at 0.
  position_ = 0;
  Realign();
  Invalidate();
}

void TPageScroller::SetButtonSize(int v) {
  buttonSize_ = std::max(0, v);
  Realign();
}

void TPageScroller::SetMargin(int v) {
  margin_ = std::max(0, v);
  Realign();
}

int TPageScroller::MaxPosition() const {
  if (!control_) return 0;
  int length = orientation_ == soHorizontal ? control_->Width() : control_->Height();
  int view = orientation_ == soHorizontal ? ClientWidth() : ClientHeight();
  // For example, a child 400 wide in a client 150 wide gives 250, and a child shorter than the
  // view gives 0.
  return std::max(0, length - view);
}

void TPageScroller::SetPosition(int v) {
  // While loading, MaxPosition may not be known yet, so only negatives are cut; AlignControls
  // clamps the position after Loaded realigns.
  int p = (ComponentState() & csLoading) ? std::max(0, v) : std::clamp(v, 0, MaxPosition());
  if (p == position_) return;
  position_ = p;
  Realign();
  Invalidate();
}

bool TPageScroller::ButtonVisible(TPageScrollerButton button) const {
  if (!control_) return false;
  // The first button shows once the view has moved away from 0, and the last until the end is
  // reached.
  return button == sbFirst ? position_ > 0 : position_ < MaxPosition();
}

void TPageScroller::ScrollBy(TPageScrollerButton button, TShiftState shift, int x, int y) {
  TEventScope scope(this);
  // The step is a quarter of the view and at least 1; for example, a client 150 wide steps 37.
  int delta = std::max(1, (orientation_ == soHorizontal ? ClientWidth() : ClientHeight()) / 4);
  CallEvent<TPageScrollEvent>(FOnScroll, this, shift, x, y, orientation_, &delta);
  // OnScroll may free the scroller or change delta. SetPosition clamps whatever sum results.
  if (FreePending()) return;
  SetPosition(position_ + (button == sbFirst ? -delta : delta));
}

// The control keeps its length along the scroll and fills the rest inside the margins.
void TPageScroller::AlignControls(TControl* control, TRect& rect) {
  TCustomControl::AlignControls(control, rect);
  // placing_ stops the child's SetBounds from running this placement again while it is already
  // under way.
  if (!control_ || control_->Parent() != this || placing_ || (ComponentState() & csLoading)) return;
  placing_ = true;
  position_ = std::clamp(position_, 0, MaxPosition());
  // The child is shifted past the first button only while that button shows, so at position 0 it
  // starts at the edge.
  int lead = ButtonVisible(sbFirst) ? buttonSize_ : 0;
  if (orientation_ == soHorizontal)
    control_->SetBounds(lead - position_, margin_, control_->Width(), std::max(0, ClientHeight() - 2 * margin_));
  else
    control_->SetBounds(margin_, lead - position_, std::max(0, ClientWidth() - 2 * margin_), control_->Height());
  placing_ = false;
}

// The arrows are drawn over the control's ends on the scroller's face.
void TPageScroller::Paint() {
  TCanvas* cv = Canvas();
  if (!cv) return;
  cv->Brush()->SetColor(Color());
  cv->FillRect(ClientRect());
  cv->Pen()->SetColor(clBtnText);
  cv->Brush()->SetColor(clBtnText);
  // m is the middle of a button band, and each arrow is a small triangle drawn about m in from its
  // end.
  int w = ClientWidth(), h = ClientHeight(), b = buttonSize_, m = b / 2;
  if (orientation_ == soHorizontal) {
    if (ButtonVisible(sbFirst)) cv->Polygon({{m + 2, h / 2 - 3}, {m + 2, h / 2 + 3}, {m - 1, h / 2}});
    if (ButtonVisible(sbLast)) cv->Polygon({{w - m - 2, h / 2 - 3}, {w - m - 2, h / 2 + 3}, {w - m + 1, h / 2}});
  } else {
    if (ButtonVisible(sbFirst)) cv->Polygon({{w / 2 - 3, m + 2}, {w / 2 + 3, m + 2}, {w / 2, m - 1}});
    if (ButtonVisible(sbLast)) cv->Polygon({{w / 2 - 3, h - m - 2}, {w / 2 + 3, h - m - 2}, {w / 2, h - m + 1}});
  }
}

void TPageScroller::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TEventScope scope(this);
  TCustomControl::MouseDown(button, shift, x, y);
  if (FreePending() || button != mbLeft) return;
  int along = orientation_ == soHorizontal ? x : y;
  int length = orientation_ == soHorizontal ? ClientWidth() : ClientHeight();
  // Only clicks within buttonSize_ of an end whose button shows will scroll. On a short scroller
  // where both bands overlap, the first end wins.
  if (along < buttonSize_ && ButtonVisible(sbFirst))
    ScrollBy(sbFirst, shift, x, y);
  else if (along >= length - buttonSize_ && ButtonVisible(sbLast))
    ScrollBy(sbLast, shift, x, y);
}

void TPageScroller::Loaded() {
  TCustomControl::Loaded();
  Realign();
}

void TPageScroller::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  // The pointer is dropped when the child is freed, so later alignment and painting see no
  // control.
  if (operation == opRemove && component == control_) control_ = nullptr;
}

}  // namespace qv
