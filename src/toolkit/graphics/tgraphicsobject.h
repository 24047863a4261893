// Base of fonts, pens and brushes: a value object that reports its changes.
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TGraphicsObject : public TPersistent {
  QV_CLASS(TGraphicsObject)
 public:
  // TNotifyEvent raised after every change (the owning control listens here).
  TMethod OnChange;
  // Counts changes, so a canvas hands the object to its target only after one.
  unsigned Version() const { return version_; }

 protected:
  void Changed();

 private:
  unsigned version_ = 0;
};

}  // namespace qv
