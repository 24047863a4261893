/*
 * Holds a brush's colour and fill style, published with defaults clWhite and bsSolid. The setters
 * call Changed only when the value differs, while copying from another brush always reports a
 * change.
 */
#include "toolkit/graphics/tbrush.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TBrush, TGraphicsObject,
                {Prop<&TBrush::Color, &TBrush::SetColor>("Color", tiColor(), clWhite),
                 Prop<&TBrush::Style, &TBrush::SetStyle>("Style", tiBrushStyle(), bsSolid)})

void TBrush::Assign(TPersistent* source) {
  if (auto* b = As<TBrush>(source)) {
    color_ = b->color_;
    style_ = b->style_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

void TBrush::SetColor(TColor v) {
  if (color_ == v) return;
  color_ = v;
  // Colour and style are tied: clNone clears the fill, and any real colour turns a cleared brush
  // back to solid.
  if (v == clNone)
    style_ = bsClear;
  else if (style_ == bsClear)
    style_ = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle v) {
  if (style_ != v) {
    style_ = v;
    Changed();
  }
}

}  // namespace qv
