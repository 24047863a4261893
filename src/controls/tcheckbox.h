// The host's check box: focus and blur events. Scripts create it under the name TCheckBox.
#pragma once
#include "toolkit/tcheckbox.h"

namespace qv::controls {

class TCheckBox : public ::qv::TCheckBox {
  QV_CLASS(TCheckBox)
 public:
  explicit TCheckBox(TComponent* owner) : ::qv::TCheckBox(owner) {}

  TMethod FOnFocus, FOnBlur;

 protected:
  void DoEnter() override;
  void DoExit() override;
};

}  // namespace qv::controls
