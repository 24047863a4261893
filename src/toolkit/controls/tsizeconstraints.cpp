/*
 * Implements size limits in which 0 means no limit. Each setter clamps negatives to 0 and ignores
 * an unchanged value. It then moves the opposite bound so that the minimum never exceeds a
 * non-zero maximum, and fires OnChange. Apply clamps the minimum first and the maximum second, so
 * the maximum wins if the two conflict.
 */
#include "toolkit/controls/tsizeconstraints.h"

#include "toolkit/controls/tcontrol.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(
    TSizeConstraints, TPersistent,
    {Prop<&TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight>("MaxHeight", tiConstraintSize(), 0),
     Prop<&TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth>("MaxWidth", tiConstraintSize(), 0),
     Prop<&TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight>("MinHeight", tiConstraintSize(), 0),
     Prop<&TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth>("MinWidth", tiConstraintSize(), 0)})

TPersistent* TSizeConstraints::GetOwner() const { return control_; }

void TSizeConstraints::Assign(TPersistent* source) {
  if (auto* s = As<TSizeConstraints>(source)) {
    minHeight_ = s->minHeight_;
    maxHeight_ = s->maxHeight_;
    minWidth_ = s->minWidth_;
    maxWidth_ = s->maxWidth_;
    // All four limits are copied directly, without the setters' min/max adjustment, and one
    // notification follows.
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

// A new limit keeps min <= max, as the toolkit does.
void TSizeConstraints::SetMaxHeight(int v) {
  if (v < 0) v = 0;
  if (v == maxHeight_) return;
  maxHeight_ = v;
  // Lowering the maximum below the minimum pulls the minimum down with it: min 200 with a new max
  // of 150 leaves both at 150. A max of 0 removes the limit and leaves the minimum alone.
  if (v > 0 && v < minHeight_) minHeight_ = v;
  Changed();
}
void TSizeConstraints::SetMaxWidth(int v) {
  if (v < 0) v = 0;
  if (v == maxWidth_) return;
  maxWidth_ = v;
  if (v > 0 && v < minWidth_) minWidth_ = v;
  Changed();
}
void TSizeConstraints::SetMinHeight(int v) {
  if (v < 0) v = 0;
  if (v == minHeight_) return;
  minHeight_ = v;
  // Raising the minimum above a set maximum pushes the maximum up to match it.
  if (maxHeight_ > 0 && v > maxHeight_) maxHeight_ = v;
  Changed();
}
void TSizeConstraints::SetMinWidth(int v) {
  if (v < 0) v = 0;
  if (v == minWidth_) return;
  minWidth_ = v;
  if (maxWidth_ > 0 && v > maxWidth_) maxWidth_ = v;
  Changed();
}

void TSizeConstraints::Apply(int& width, int& height) const {
  if (minWidth_ > 0 && width < minWidth_) width = minWidth_;
  if (maxWidth_ > 0 && width > maxWidth_) width = maxWidth_;
  if (minHeight_ > 0 && height < minHeight_) height = minHeight_;
  if (maxHeight_ > 0 && height > maxHeight_) height = maxHeight_;
}

void TSizeConstraints::Changed() { CallEvent<TNotifyEvent>(OnChange, this); }

}  // namespace qv
