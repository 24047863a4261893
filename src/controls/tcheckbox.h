// The host's check box: focus and blur events. Scripts create it under the name TCheckBox.
#pragma once
#include "controls/focusevents.h"
#include "toolkit/stdctrls/tcheckbox.h"

namespace qv::controls {

class TCheckBox : public FocusEvents<::qv::TCheckBox> {
  QV_CLASS(TCheckBox)
 public:
  explicit TCheckBox(TComponent* owner) : FocusEvents(owner) {}
};

}  // namespace qv::controls
