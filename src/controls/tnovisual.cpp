/*
 * A fixed-size design-time placeholder for a non-visual component, registered under the name
 * __TNoVisual with its own class info. It draws an icon bitmap centred in a dotted box, and it
 * keeps a separate TComponentLabel on the same parent below the box. Each change that can move or
 * restyle the box (parent, name, bounds, caption, icon) calls PlaceLabel. PlaceLabel copies the
 * box's font, colour, name, click handlers and visibility to the label and centres the label under
 * the box.
 */
#include "controls/tnovisual.h"

#include <cmath>

#include "controls/tcomponentlabel.h"
#include "toolkit/controls/tsizeconstraints.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv::controls {

using C = TNoVisual;
const ::qv::TClassInfo& TNoVisual::StaticClassInfo() {
  // Built once, on the first call, as a function-local static.
  static const ::qv::TClassInfo ci(
      "__TNoVisual", &TCustomControl::StaticClassInfo(), ::qv::ComponentCtorOf<TNoVisual>(), nullptr,
      +[]() -> std::vector<TPropInfo> {
        return PublishList({Prop<&C::IconName, &C::SetIconName>("__iconName", tiString()),
                            Prop<&C::RealWidth, &C::SetRealWidth>("realWidth", tiInteger(), 26),
                            Prop<&C::RealHeight, &C::SetRealHeight>("realHeight", tiInteger(), 26),
                            Prop<&C::NoVisualCaption, &C::SetNoVisualCaption>("Caption", tiString()),
                            Prop<&TControl::OnDblClick, &C::SetDblClick>("OnDblClick", MethodType("TNotifyEvent"))},
                           "__iconName realWidth realHeight Caption Font Cursor Visible OnDblClick",
                           &TWinControl::CatalogProp);
      });
  return ci;
}
namespace {
// Calling StaticClassInfo from a namespace-scope constant builds and registers the class info at
// static initialisation rather than on first use.
[[maybe_unused]] const ::qv::TClassInfo& registered = TNoVisual::StaticClassInfo();
}

TNoVisual::TNoVisual(TComponent* owner) : TCustomControl(owner), icon_(new TBitmap) {
  SetColor(clBtnFace);
  // The icon's own alpha channel gives its transparency; no colour of it is left out.
  label_ = new TComponentLabel(this);
  label_->SetPlaceholder(this);
  // Runs the size setters on the initial values, so the size constraints are fixed from
  // construction.
  SetRealWidth(realWidth_);
  SetRealHeight(realHeight_);
  if (auto* parent = As<TWinControl>(owner)) SetParent(parent);
}

TNoVisual::~TNoVisual() { delete icon_; }

void TNoVisual::LoadIcon(const std::string& file) {
  icon_->LoadFromFile(file);
  Invalidate();
}

void TNoVisual::ClearIcon() {
  icon_->SetSize(0, 0);
  Invalidate();
}

void TNoVisual::SetIconName(const std::string& v) {
  if (v.empty())
    ClearIcon();
  else
    LoadIcon(v);  // a load error leaves the name and reaches the caller
  iconName_.clear();
  PlaceLabel();
}

void TNoVisual::SetRealWidth(int v) {
  realWidth_ = v;
  // Minimum and maximum are both set to v, so the box cannot be sized to anything else; SetWidth
  // then applies it.
  Constraints()->SetMinWidth(v);
  Constraints()->SetMaxWidth(v);
  SetWidth(v);
}

void TNoVisual::SetRealHeight(int v) {
  realHeight_ = v;
  Constraints()->SetMinHeight(v);
  Constraints()->SetMaxHeight(v);
  SetHeight(v);
}

void TNoVisual::SetNoVisualCaption(const std::string& v) {
  caption_ = v;
  PlaceLabel();
}

void TNoVisual::SetDblClick(const TMethod& m) {
  SetOnDblClick(m);
  // The label gets the same handler, so double-clicking the name acts like double-clicking the
  // box.
  label_->SetOnDblClick(m);
}

void TNoVisual::SetParent(TWinControl* parent) {
  TCustomControl::SetParent(parent);
  PlaceLabel();
}

void TNoVisual::SetName(const std::string& name) {
  TCustomControl::SetName(name);
  PlaceLabel();
  label_->Invalidate();
}

void TNoVisual::BoundsChanged(bool sized) {
  TCustomControl::BoundsChanged(sized);
  PlaceLabel();
}

void TNoVisual::PlaceLabel() {
  // Without a parent the label has nowhere to go, and during destruction it is left alone.
  if (!label_ || !Parent() || Destroying()) return;
  label_->SetParent(Parent());
  label_->Font()->Assign(Font());
  label_->SetColor(Color());
  label_->SetLabelCaption(Name());
  label_->SetOnClick(OnClick());
  label_->SetOnDblClick(OnDblClick());
  label_->SetVisible(Visible());
  label_->BringToFront();
  label_->FitCaption();
  double textW = label_->Width() - 2;
  // Centres the label under the box, counting the label's width less two. For example, a box at
  // Left 100 with realWidth 25 and a label 42 wide gives textW 40 and left = nearbyint(100 + 12.5
  // - 20 - 1) = nearbyint(91.5) = 92. The label's top is 3 pixels below the bottom of the box.
  int left = int(std::nearbyint(Left() + realWidth_ / 2.0 - textW / 2.0 - 1));
  label_->SetBounds(left, Top() + Height() + 3, label_->Width(), label_->Height());
}

void TNoVisual::Paint() {
  TCanvas* c = Canvas();
  // The dotted frame is drawn only while the box has a parent.
  if (Parent()) {
    c->Pen()->SetStyle(psDot);
    c->Pen()->SetWidth(1);
    c->Brush()->SetColor(Color());
    c->Rectangle(0, 0, Width(), Height());
  }
  // Centres the icon in the box. A 16 pixel icon in a 25 pixel box gets offset nearbyint(12.5 - 8)
  // = nearbyint(4.5) = 4.
  if (!icon_->Empty())
    c->Draw(int(std::nearbyint(Width() / 2.0 - icon_->Width() / 2.0)),
            int(std::nearbyint(Height() / 2.0 - icon_->Height() / 2.0)), icon_);
}

}  // namespace qv::controls
