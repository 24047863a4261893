// The standard memo (published set).
#pragma once
#include "toolkit/stdctrls/tcustommemo.h"

namespace qv {

class TMemo : public TCustomMemo {
  QV_CLASS(TMemo)
 public:
  explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

}  // namespace qv
