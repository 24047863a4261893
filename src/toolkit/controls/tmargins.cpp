/*
 * Implements margins as four values, held in left, top, right, bottom order, with negatives
 * clamped to 0 and published with default 3. OnChange fires only after a real change. Assign goes
 * through SetBounds, so copying another TMargins raises at most one notification.
 */
#include "toolkit/controls/tmargins.h"

#include "toolkit/controls/tcontrol.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TMargins, TPersistent,
                {Prop<&TMargins::Left, &TMargins::SetLeft>("Left", tiMarginSize(), 3),
                 Prop<&TMargins::Top, &TMargins::SetTop>("Top", tiMarginSize(), 3),
                 Prop<&TMargins::Right, &TMargins::SetRight>("Right", tiMarginSize(), 3),
                 Prop<&TMargins::Bottom, &TMargins::SetBottom>("Bottom", tiMarginSize(), 3)})

TPersistent* TMargins::GetOwner() const { return control_; }

void TMargins::Assign(TPersistent* source) {
  if (auto* m = As<TMargins>(source)) {
    SetBounds(m->v_[0], m->v_[1], m->v_[2], m->v_[3]);
    return;
  }
  TPersistent::Assign(source);
}

void TMargins::SetBounds(int left, int top, int right, int bottom) {
  // Negatives become 0 before comparing, and one event covers the whole batch; setting -2,3,3,3 on
  // default margins changes only Left, from 3 to 0, and fires once.
  int n[4] = {left, top, right, bottom};
  bool changed = false;
  for (int i = 0; i < 4; ++i) {
    if (n[i] < 0) n[i] = 0;
    if (v_[i] != n[i]) changed = true;
    v_[i] = n[i];
  }
  if (changed) CallEvent<TNotifyEvent>(OnChange, this);
}

void TMargins::Set(int i, int v) {
  if (v < 0) v = 0;
  // Same clamping as SetBounds; an unchanged value raises no event.
  if (v_[i] == v) return;
  v_[i] = v;
  CallEvent<TNotifyEvent>(OnChange, this);
}

}  // namespace qv
