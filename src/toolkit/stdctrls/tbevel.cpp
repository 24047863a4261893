/*
 * Registers TBevel's Shape and Style enum types and draws the bevel. Every shape is built from
 * 1-pixel pen lines in two colours, chosen by Style. Changing either property invalidates the
 * control so that Paint runs again.
 */
#include "toolkit/stdctrls/tbevel.h"

#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// The names are listed in the same order as TBevelShape's values.
const TTypeInfo* tiBevelShape() {
  static const TTypeInfo t = TTypeInfo::Enum(
      "TBevelShape", {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"});
  return &t;
}
const TTypeInfo* tiBevelStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TBevelStyle", {"bsLowered", "bsRaised"});
  return &t;
}
}  // namespace

QV_DEFINE_CLASS(TBevel, TGraphicControl,
                PublishList({Prop<&TBevel::Shape, &TBevel::SetShape>("Shape", tiBevelShape(), bsBox),
                             Prop<&TBevel::Style, &TBevel::SetStyle>("Style", tiBevelStyle(), bsLowered)},
                            "Align Anchors Constraints ParentShowHint Shape ShowHint Style Visible",
                            &TControl::CatalogProp))

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  controlStyle_ |= csReplicatable;
  // A new bevel starts as a 50x50 box.
  InitGeometry(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape v) {
  // Setting the current value again skips the repaint.
  if (shape_ == v) return;
  shape_ = v;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle v) {
  if (style_ == v) return;
  style_ = v;
  Invalidate();
}

// Lowered: shadow on the top and left, highlight on the bottom and right; raised the reverse.
void TBevel::Paint() {
  TCanvas* c = Canvas();
  // Draws nothing when there is no canvas, and nothing for bsSpacer, which only takes up space.
  if (!c || shape_ == bsSpacer) return;
  TColor c1 = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  TColor c2 = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  int w = Width(), h = Height();
  auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
    c->Pen()->SetColor(col);
    c->Pen()->SetWidth(1);
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  auto box = [&](int x, int y, int bw, int bh, TColor tl, TColor br) {
    // The box's top-left edges use tl and its bottom-right edges use br; with w=50, the right edge
    // is at x=49.
    line(tl, x, y + bh - 1, x, y);
    line(tl, x, y, x + bw - 1, y);
    line(br, x + bw - 1, y, x + bw - 1, y + bh - 1);
    line(br, x + bw - 1, y + bh - 1, x - 1, y + bh - 1);
  };
  switch (shape_) {
    case bsBox: box(0, 0, w, h, c1, c2); break;
    case bsFrame:
      // Two boxes offset by one pixel, each one pixel smaller than the control: the outer box is
      // all c1 from (0,0), the inner box all c2 from (1,1). With w=50, the right edges fall at
      // x=48 and x=49.
      box(0, 0, w - 1, h - 1, c1, c1);
      box(1, 1, w - 1, h - 1, c2, c2);
      break;
    case bsTopLine:
      line(c1, 0, 0, w, 0);
      line(c2, 0, 1, w, 1);
      break;
    case bsBottomLine:
      // The bottom line takes the last two rows, h-2 and h-1; the right line likewise takes
      // columns w-2 and w-1.
      line(c1, 0, h - 2, w, h - 2);
      line(c2, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(c1, 0, 0, 0, h);
      line(c2, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(c1, w - 2, 0, w - 2, h);
      line(c2, w - 1, 0, w - 1, h);
      break;
    case bsSpacer: break;
  }
}

}  // namespace qv
