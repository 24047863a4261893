// The standard label (published set).
#pragma once
#include "toolkit/stdctrls/tcustomlabel.h"

namespace qv {

class TLabel : public TCustomLabel {
  QV_CLASS(TLabel)
 public:
  explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};

}  // namespace qv
