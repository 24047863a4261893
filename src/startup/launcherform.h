// The launcher form: a hidden form that stands as the application's main form while a
// packed application, a project or a script file runs. It is never shown.
#pragma once

#include "toolkit/forms/tform.h"

namespace qv {

class T__mainForm : public TForm {
  QV_CLASS(T__mainForm)
 public:
  explicit T__mainForm(TComponent* owner);
};

}  // namespace qv
