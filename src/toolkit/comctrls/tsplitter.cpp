/*
 * Implements a splitter bar that resizes one neighbouring aligned control by mouse drag. MouseDown
 * finds that control with FindControl, registers for its free notification, and works out the
 * allowed size range. MouseMove and MouseUp turn screen movement into a new size through
 * UpdateSize, where AutoSnap, MinSize and OnCanResize apply. ApplySize writes the size to the
 * control's width or height. control_ is set only during a drag, and Notification clears it if the
 * control is freed.
 */
#include "toolkit/comctrls/tsplitter.h"

#include <algorithm>
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiResizeStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TResizeStyle", {"rsNone", "rsLine", "rsUpdate", "rsPattern"});
  return &t;
}
const TPropInfo* AlignLeft() {
  static const TPropInfo p = Prop<&TControl::Align, &TControl::SetAlign>("Align", tiAlign(), alLeft);
  return &p;
}
const TPropInfo* CursorHSplit() {
  static const TPropInfo p = Prop<&TControl::Cursor, &TControl::SetCursor>("Cursor", tiCursor(), crHSplit);
  return &p;
}
const TPropInfo* WidthThree() {
  static const TPropInfo p = Prop<&TControl::Width, &TControl::SetWidth>("Width", tiInteger(), 3);
  return &p;
}
}  // namespace

using S = TSplitter;
QV_DEFINE_CLASS(TSplitter, TGraphicControl,
                PublishList({Prop<&S::AutoSnap, &S::SetAutoSnap>("AutoSnap", tiBoolean(), 1),
                             Prop<&S::Beveled, &S::SetBeveled>("Beveled", tiBoolean(), 0),
                             Prop<&S::MinSize, &S::SetMinSize>("MinSize", tiInteger(), 30),
                             Prop<&S::ResizeStyle, &S::SetResizeStyle>("ResizeStyle", tiResizeStyle(), rsPattern),
                             Event<&S::FOnSplitterCanResize>("OnCanResize", "TCanResizeEvent"),
                             Event<&S::FOnMoved>("OnMoved", "TNotifyEvent"),
                             Event<&S::FOnPaint>("OnPaint", "TNotifyEvent")},
                            "Align AutoSnap Beveled Color Constraints Cursor Height MinSize ParentColor ResizeStyle "
                            "Visible Width OnCanResize OnMoved OnPaint",
                            [](std::string_view n) -> const TPropInfo* {
                              // Overrides the published defaults of Align, Cursor and Width so
                              // they match what the constructor sets.
                              if (SameText(n, "Align")) return AlignLeft();
                              if (SameText(n, "Cursor")) return CursorHSplit();
                              if (SameText(n, "Width")) return WidthThree();
                              return TControl::CatalogProp(n);
                            }))

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  // The bar starts 3 wide and 100 tall, left aligned, with the horizontal-split cursor.
  InitGeometry(0, 0, 3, 100);
  SetAlign(alLeft);
  SetCursor(crHSplit);
}

void TSplitter::SetBeveled(bool v) {
  beveled_ = v;
  Invalidate();
}

bool TSplitter::Horizontal() const { return Align() == alTop || Align() == alBottom; }

// Only a visible sibling with the same Align and an edge flush with the splitter counts; the first
// match in Controls order wins.
TControl* TSplitter::FindControl() const {
  TWinControl* p = Parent();
  if (!p) return nullptr;
  for (int i = 0; i < p->ControlCount(); ++i) {
    TControl* c = p->Controls(i);
    if (c == this || !c->Visible() || c->Align() != Align()) continue;
    bool touches = false;
    switch (Align()) {
      // For example, a left-aligned panel at Left 0 with Width 120 touches a splitter at Left 120.
      case alLeft: touches = c->Left() + c->Width() == Left(); break;
      case alRight: touches = c->Left() == Left() + Width(); break;
      case alTop: touches = c->Top() + c->Height() == Top(); break;
      case alBottom: touches = c->Top() == Top() + Height(); break;
      default: break;
    }
    if (touches) return c;
  }
  return nullptr;
}

void TSplitter::Paint() {
  TCanvas* c = Canvas();
  if (!c) return;
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  // The highlight goes on the top or left edge and the shadow on the opposite one, giving a raised
  // look.
  if (beveled_) {
    TRect r = ClientRect();
    c->Pen()->SetWidth(1);
    auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
      c->Pen()->SetColor(col);
      c->MoveTo(x1, y1);
      c->LineTo(x2, y2);
    };
    if (Horizontal()) {
      line(clBtnHighlight, 0, 0, r.Right, 0);
      line(clBtnShadow, 0, r.Bottom - 1, r.Right, r.Bottom - 1);
    } else {
      line(clBtnHighlight, 0, 0, 0, r.Bottom);
      line(clBtnShadow, r.Right - 1, 0, r.Right - 1, r.Bottom);
    }
  }
  // OnPaint runs after the default drawing, so it can paint over it.
  CallEvent<TNotifyEvent>(FOnPaint, this);
}

// The largest size keeps MinSize for whatever the other aligned controls leave over.
void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TEventScope scope(this);
  // The base handler may run user events. FreePending is checked after it, so a splitter due to be
  // freed stops here.
  TGraphicControl::MouseDown(button, shift, x, y);
  if (FreePending() || button != mbLeft || !Parent()) return;
  control_ = FindControl();
  if (!control_) return;
  // Lets Notification clear control_ if the control is destroyed mid-drag.
  control_->FreeNotification(this);
  down_ = ClientToScreen({x, y});
  TRect client = Parent()->ClientRect();
  bool horizontal = Horizontal();
  // Client size less MinSize, less every visible control aligned on this axis, including this
  // splitter, plus the target's own size. For example, client 500, MinSize 30, panel 120 and
  // splitter 3 gives 500 - 30 - 120 - 3 + 120 = 467.
  maxSize_ = (horizontal ? client.Height() : client.Width()) - minSize_;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    if (!c->Visible()) continue;
    if (horizontal && (c->Align() == alTop || c->Align() == alBottom)) maxSize_ -= c->Height();
    if (!horizontal && (c->Align() == alLeft || c->Align() == alRight)) maxSize_ -= c->Width();
  }
  oldSize_ = horizontal ? control_->Height() : control_->Width();
  maxSize_ += oldSize_;
  newSize_ = oldSize_;
}

void TSplitter::UpdateSize(int screenX, int screenY) {
  // Mouse travel since MouseDown, in screen pixels, along the split axis.
  int delta = Horizontal() ? screenY - down_.Y : screenX - down_.X;
  // For right and bottom alignment, moving toward the parent's start grows the control, so the
  // sign flips.
  if (Align() == alRight || Align() == alBottom) delta = -delta;
  int size = oldSize_ + delta;
  // With MinSize 30 and AutoSnap on, a size of 14 (below 15) snaps to 0, while 20 is raised to 30.
  // With AutoSnap off, both become 30.
  if (size < minSize_) size = autoSnap_ && size < minSize_ / 2 ? 0 : minSize_;
  // A negative maxSize_ (parent too small) clamps to 0.
  if (size > maxSize_) size = std::max(maxSize_, 0);
  bool accept = true;
  // The handler may change the size or refuse it. If it refuses, the last accepted newSize_ stays.
  CallEvent<TCanResizeSizeEvent>(FOnSplitterCanResize, this, &size, &accept);
  if (accept) newSize_ = size;
}

void TSplitter::ApplySize() {
  if (!control_) return;
  if (Horizontal())
    control_->SetHeight(newSize_);
  else
    control_->SetWidth(newSize_);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
  TEventScope scope(this);
  TGraphicControl::MouseMove(shift, x, y);
  if (FreePending() || !control_ || !(shift & ssLeft)) return;
  TPoint p = ClientToScreen({x, y});
  UpdateSize(p.X, p.Y);
  if (FreePending() || !control_) return;
  // Only rsUpdate resizes live. The other styles wait for MouseUp.
  if (resizeStyle_ == rsUpdate) ApplySize();
}

// The drag ends: the new size is taken (at once for rsUpdate, now for the other styles) and
// OnMoved follows.
void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TEventScope scope(this);
  // Only a left-button release during an active drag ends it.
  bool dragging = control_ != nullptr && button == mbLeft;
  if (dragging) {
    TPoint p = ClientToScreen({x, y});
    UpdateSize(p.X, p.Y);
    if (!FreePending() && control_) ApplySize();
    // Unregisters before forgetting the control, so no stale notification link remains.
    if (control_) control_->RemoveFreeNotification(this);
    control_ = nullptr;
  }
  // The base MouseUp runs after the resize, and only if the splitter is not being freed.
  if (!FreePending()) TGraphicControl::MouseUp(button, shift, x, y);
  if (dragging && !FreePending()) CallEvent<TNotifyEvent>(FOnMoved, this);
}

void TSplitter::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == control_) control_ = nullptr;
}

}  // namespace qv
