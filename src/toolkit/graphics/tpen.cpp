/*
 * Pen state published as four properties whose declared defaults equal the member initializers.
 * Each setter calls Changed only when the value really differs, so setting the same value twice
 * notifies once.
 */
#include "toolkit/graphics/tpen.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TPen, TGraphicsObject,
                {Prop<&TPen::Color, &TPen::SetColor>("Color", tiColor(), clBlack),
                 Prop<&TPen::Mode, &TPen::SetMode>("Mode", tiPenMode(), pmCopy),
                 Prop<&TPen::Style, &TPen::SetStyle>("Style", tiPenStyle(), psSolid),
                 Prop<&TPen::Width, &TPen::SetWidth>("Width", tiInteger(), 1)})

void TPen::Assign(TPersistent* source) {
  // A pen source copies all four fields, then calls Changed once even if nothing differed; other
  // sources go to the base.
  if (auto* p = As<TPen>(source)) {
    color_ = p->color_;
    mode_ = p->mode_;
    style_ = p->style_;
    width_ = p->width_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

void TPen::SetColor(TColor v) {
  if (color_ != v) {
    color_ = v;
    Changed();
  }
}
void TPen::SetMode(TPenMode v) {
  if (mode_ != v) {
    mode_ = v;
    Changed();
  }
}
void TPen::SetStyle(TPenStyle v) {
  if (style_ != v) {
    style_ = v;
    Changed();
  }
}
void TPen::SetWidth(int v) {
  if (width_ != v) {
    width_ = v;
    Changed();
  }
}

}  // namespace qv
