// The standard check box (published set).
#pragma once
#include "toolkit/stdctrls/tcustomcheckbox.h"

namespace qv {

class TCheckBox : public TCustomCheckBox {
  QV_CLASS(TCheckBox)
 public:
  explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

}  // namespace qv
