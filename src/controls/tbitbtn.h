// The host's bitmap button: focus and blur events. Scripts create it under the name TBitBtn.
#pragma once
#include "controls/focusevents.h"
#include "toolkit/stdctrls/tbitbtn.h"

namespace qv::controls {

class TBitBtn : public FocusEvents<::qv::TBitBtn> {
  QV_CLASS(TBitBtn)
 public:
  explicit TBitBtn(TComponent* owner) : FocusEvents(owner) {}
};

}  // namespace qv::controls
