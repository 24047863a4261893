// The host's combo box: focus and blur events. Scripts create it under the name TComboBox.
#pragma once
#include "toolkit/tcombobox.h"

namespace qv::controls {

class TComboBox : public ::qv::TComboBox {
  QV_CLASS(TComboBox)
 public:
  explicit TComboBox(TComponent* owner) : ::qv::TComboBox(owner) {}

  TMethod FOnFocus, FOnBlur;

 protected:
  void DoEnter() override;
  void DoExit() override;
};

}  // namespace qv::controls
