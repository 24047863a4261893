/*
 * Holds one scroll bar's settings for a scrolling container and publishes them as properties with
 * defaults. Setters that change scrolling clamp their input and then report through Update to the
 * container's ScrollBarsChanged. Reading the range first asks the container to refresh any
 * automatic range, so range, position and visibility use current numbers.
 */
#include "toolkit/controls/tcontrolscrollbar.h"

#include <algorithm>
#include "toolkit/controls/tscrollingwincontrol.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/rtti.h"

namespace qv {

using S = TControlScrollBar;
QV_DEFINE_CLASS(TControlScrollBar, TPersistent,
                {Prop<&S::ButtonSize, &S::SetButtonSize>("ButtonSize", tiInteger(), 0),
                 Prop<&S::Color, &S::SetColor>("Color", tiColor(), clBtnHighlight),
                 Prop<&S::Increment, &S::SetIncrement>("Increment", tiScrollBarInc(), 8),
                 Prop<&S::Margin, &S::SetMargin>("Margin", tiWord(), 0),
                 Prop<&S::ParentColor, &S::SetParentColor>("ParentColor", tiBoolean(), 1),
                 Prop<&S::Position, &S::SetPosition>("Position", tiInteger(), 0),
                 Prop<&S::Range, &S::SetRange>("Range", tiInteger(), 0),
                 Prop<&S::Smooth, &S::SetSmooth>("Smooth", tiBoolean(), 0),
                 Prop<&S::Size, &S::SetSize>("Size", tiInteger(), 0),
                 Prop<&S::Style, &S::SetStyle>("Style", tiScrollBarStyle(), 0),
                 Prop<&S::ThumbSize, &S::SetThumbSize>("ThumbSize", tiInteger(), 0),
                 Prop<&S::Tracking, &S::SetTracking>("Tracking", tiBoolean(), 0),
                 Prop<&S::Visible, &S::SetVisible>("Visible", tiBoolean(), 1)})

TPersistent* TControlScrollBar::GetOwner() const { return control_; }

bool TControlScrollBar::StoresProperty(const TPropInfo* prop) const {
  // Only Range can be left unstored: it is skipped when the owner's AutoScroll flag is set, and
  // every other property is always stored.
  return !SameText(prop->Name, "Range") || !GetFlagProp(GetOwner(), "AutoScroll");
}

int TControlScrollBar::Range() const { return CurrentRange(); }

int TControlScrollBar::CurrentRange() const {
  if (control_) control_->UpdateAutoRange();
  return range_;
}

void TControlScrollBar::Assign(TPersistent* source) {
  if (auto* s = As<TControlScrollBar>(source)) {
    buttonSize_ = s->buttonSize_;
    color_ = s->color_;
    increment_ = s->increment_;
    margin_ = s->margin_;
    parentColor_ = s->parentColor_;
    // Reads the source through CurrentRange so that a pending automatic range on the source is
    // counted.
    range_ = s->CurrentRange();
    position_ = s->position_;
    smooth_ = s->smooth_;
    size_ = s->size_;
    style_ = s->style_;
    thumbSize_ = s->thumbSize_;
    tracking_ = s->tracking_;
    visible_ = s->visible_;
    Update();
    return;
  }
  TPersistent::Assign(source);
}

// Keeps the step within 1..32767, so 0 becomes 1 and 40000 becomes 32767.
void TControlScrollBar::SetIncrement(int v) { increment_ = std::clamp(v, 1, 32767); }

int TControlScrollBar::Position() const { return position_; }

void TControlScrollBar::SetPosition(int v) {
  // The page is the client extent along this bar's axis, or 0 with no container.
  int page = control_ ? (kind_ == sbHorizontal ? control_->ClientWidth() : control_->ClientHeight()) : 0;
  // Example: with range 1000 and client height 300 a vertical bar allows 0..700, so 900 becomes
  // 700; a range below the page allows only 0.
  v = std::clamp(v, 0, std::max(0, CurrentRange() - page));
  int old = position_;
  position_ = v;
  // Children move opposite to the scroll position, as the toolkit keeps them.
  if (control_ && old != v) control_->ScrollBy(kind_ == sbHorizontal ? old - v : 0, kind_ == sbVertical ? old - v : 0);
  Update();
}

void TControlScrollBar::SetRange(int v) {
  if (control_) control_->UpdateAutoRange();  // a pending automatic range does not overwrite it
  // Negative ranges become 0.
  range_ = std::max(0, v);
  Update();
}

void TControlScrollBar::SetVisible(bool v) {
  visible_ = v;
  Update();
}

bool TControlScrollBar::IsScrollBarVisible() const {
  if (!visible_ || !control_) return false;
  int page = kind_ == sbHorizontal ? control_->ClientWidth() : control_->ClientHeight();
  // The bar shows only when the range exceeds the page: range 300 with client width 300 keeps a
  // horizontal bar hidden.
  return CurrentRange() > page;
}

void TControlScrollBar::Update() {
  // Every changing setter ends here so the container can lay out its bars again; with no container
  // nothing happens.
  if (control_) control_->ScrollBarsChanged();
}

}  // namespace qv
