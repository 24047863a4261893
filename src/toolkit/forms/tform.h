// The form class scripts create: a custom form with the standard published set.
#pragma once
#include "toolkit/forms/tcustomform.h"

namespace qv {

class TForm : public TCustomForm {
  QV_CLASS(TForm)
 public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

}  // namespace qv
