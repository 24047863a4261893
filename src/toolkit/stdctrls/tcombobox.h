// The standard combo box (published set).
#pragma once
#include "toolkit/stdctrls/tcustomcombobox.h"

namespace qv {

class TComboBox : public TCustomComboBox {
  QV_CLASS(TComboBox)
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

}  // namespace qv
