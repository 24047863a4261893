// The standard group box (published set).
#pragma once
#include "toolkit/stdctrls/tcustomgroupbox.h"

namespace qv {

class TGroupBox : public TCustomGroupBox {
  QV_CLASS(TGroupBox)
 public:
  explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

}  // namespace qv
