/*
 * A small custom control that shows a caption string. Setting the caption repaints it, FitCaption
 * sizes the control to the measured text, and Paint draws nothing while its placeholder control is
 * hidden.
 */
#include "controls/tcomponentlabel.h"

#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv::controls {

using C = TComponentLabel;
QV_DEFINE_CLASS(TComponentLabel, TCustomControl,
                PublishList({Prop<&C::LabelCaption, &C::SetLabelCaption>("Caption", tiString())}, "Caption",
                            &TWinControl::CatalogProp))

TComponentLabel::TComponentLabel(TComponent* owner) : TCustomControl(owner) { InitGeometry(0, 0, 1, 1); }

void TComponentLabel::SetLabelCaption(const std::string& v) {
  caption_ = v;
  Invalidate();
}

void TComponentLabel::FitCaption() {
  TCanvas* c = Canvas();
  // The control's font is copied to the canvas before measuring, so the size matches what Paint
  // draws; e.g. text 40 by 13 gives a 42 by 15 control.
  c->Font()->Assign(Font());
  SetBounds(Left(), Top(), c->TextWidth(caption_) + 2, c->TextHeight(caption_) + 2);
}

void TComponentLabel::Paint() {
  // While the placeholder is hidden nothing is painted, not even the background.
  if (placeholder_ && !placeholder_->Visible()) return;
  TCanvas* c = Canvas();
  c->Font()->Assign(Font());
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  c->TextOut(1, 1, caption_);
}

}  // namespace qv::controls
