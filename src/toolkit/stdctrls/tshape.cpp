/*
 * A graphic control that draws one of six outlines with a pen and brush it owns. A change to
 * either of them invalidates the control through StyleChanged. Paint copies both into the canvas,
 * insets the outline by half the pen width, and for the square and circle kinds centres a square
 * on the smaller side.
 */
#include "toolkit/stdctrls/tshape.h"

#include <algorithm>
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// The names are listed in the same order as the TShapeType enum, so ordinal values map directly.
const TTypeInfo* tiShapeType() {
  static const TTypeInfo t = TTypeInfo::Enum(
      "TShapeType", {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"});
  return &t;
}
}  // namespace

QV_DEFINE_CLASS(TShape, TGraphicControl,
                PublishList({Prop<&TShape::Brush, &TShape::SetBrush>("Brush", ClassType<TBrush>("TBrush")),
                             Prop<&TShape::Pen, &TShape::SetPen>("Pen", ClassType<TPen>("TPen")),
                             Prop<&TShape::Shape, &TShape::SetShape>("Shape", tiShapeType(), stRectangle)},
                            "Align Anchors Brush DragCursor DragKind DragMode Enabled Constraints ParentShowHint Pen "
                            "Shape ShowHint Visible OnContextPopup OnDragDrop OnDragOver OnEndDock OnEndDrag "
                            "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnStartDock "
                            "OnStartDrag",
                            &TControl::CatalogProp))

TShape::TShape(TComponent* owner) : TGraphicControl(owner), pen_(new TPen), brush_(new TBrush) {
  controlStyle_ |= csReplicatable;
  InitGeometry(0, 0, 65, 65);
  // Both callbacks receive this as their data pointer, which StyleChanged casts back.
  pen_->OnChange = MakeMethod(&StyleChanged, this);
  brush_->OnChange = MakeMethod(&StyleChanged, this);
}

TShape::~TShape() {
  delete pen_;
  delete brush_;
}

void TShape::StyleChanged(void* data, TObject*) { static_cast<TShape*>(data)->Invalidate(); }

void TShape::SetShape(TShapeType v) {
  if (shape_ == v) return;
  shape_ = v;
  Invalidate();
}

// The setters copy the given pen or brush into the owned one, so the control never takes ownership
// of v.
void TShape::SetPen(TPen* v) { pen_->Assign(v); }
void TShape::SetBrush(TBrush* v) { brush_->Assign(v); }

// The outline sits inside the control: half the pen's width in from each side.
void TShape::Paint() {
  TCanvas* c = Canvas();
  if (!c) return;
  c->Pen()->Assign(pen_);
  c->Brush()->Assign(brush_);
  int pw = pen_->Width();
  int x = pw / 2, y = x;
  // With width 65 and pen width 4, x is 2 and w is 62, so the right edge is 64; with pen width 1
  // it is 65.
  int w = Width() - pw + 1, h = Height() - pw + 1;
  // A zero-width pen still shrinks the box by one, so the right edge stays at Width().
  if (pw == 0) {
    --w;
    --h;
  }
  // s is taken from the unsquared box and also sets the corner size of the rounded kinds.
  int s = std::min(w, h);
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    // A 100 by 60 box gives s 60 and shifts x by 20, centring the square.
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare: c->Rectangle(x, y, x + w, y + h); break;
    case stRoundRect:
    // The corner ellipse is a quarter of the smaller side in each direction.
    case stRoundSquare: c->RoundRect(x, y, x + w, y + h, s / 4, s / 4); break;
    case stEllipse:
    case stCircle: c->Ellipse(x, y, x + w, y + h); break;
  }
}

}  // namespace qv
