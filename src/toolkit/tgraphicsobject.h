// Base of fonts, pens and brushes: a value object that reports its changes.
#pragma once
#include "toolkit/events.h"
#include "toolkit/tpersistent.h"

namespace qv {

class TGraphicsObject : public TPersistent {
  QV_CLASS(TGraphicsObject)
 public:
  // TNotifyEvent raised after every change (the owning control listens here).
  TMethod OnChange;

 protected:
  void Changed();
};

}  // namespace qv
