// A form meant to be embedded in a host window.
#pragma once
#include "toolkit/forms/tcustomform.h"

namespace qv {

class TCustomActiveForm : public TCustomForm {
  QV_CLASS(TCustomActiveForm)
 public:
  explicit TCustomActiveForm(TComponent* owner);
};

}  // namespace qv
