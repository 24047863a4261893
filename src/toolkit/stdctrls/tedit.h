// The standard single-line edit (published set).
#pragma once
#include "toolkit/stdctrls/tcustomedit.h"

namespace qv {

class TEdit : public TCustomEdit {
  QV_CLASS(TEdit)
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

}  // namespace qv
