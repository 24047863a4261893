// The host's bitmap button: focus and blur events. Scripts create it under the name TBitBtn.
#pragma once
#include "toolkit/tbitbtn.h"

namespace qv::controls {

class TBitBtn : public ::qv::TBitBtn {
  QV_CLASS(TBitBtn)
 public:
  explicit TBitBtn(TComponent* owner) : ::qv::TBitBtn(owner) {}

  TMethod FOnFocus, FOnBlur;

 protected:
  void DoEnter() override;
  void DoExit() override;
};

}  // namespace qv::controls
