// The host's combo box: focus and blur events. Scripts create it under the name TComboBox.
#pragma once
#include "controls/focusevents.h"
#include "toolkit/stdctrls/tcombobox.h"

namespace qv::controls {

class TComboBox : public FocusEvents<::qv::TComboBox> {
  QV_CLASS(TComboBox)
 public:
  explicit TComboBox(TComponent* owner) : FocusEvents(owner) {}
};

}  // namespace qv::controls
