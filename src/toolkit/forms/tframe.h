// The standard frame (published set).
#pragma once
#include "toolkit/forms/tcustomframe.h"

namespace qv {

class TFrame : public TCustomFrame {
  QV_CLASS(TFrame)
 public:
  explicit TFrame(TComponent* owner) : TCustomFrame(owner) {}
};

}  // namespace qv
