// The host's memo: focus and blur events, Enter as Tab. Scripts create it under the name TMemo.
#pragma once
#include "controls/focusevents.h"
#include "toolkit/stdctrls/tmemo.h"

namespace qv::controls {

class TMemo : public FocusEvents<::qv::TMemo> {
  QV_CLASS(TMemo)
 public:
  explicit TMemo(TComponent* owner) : FocusEvents(owner) {}
  bool TabOnEnter() const { return tabOnEnter_; }
  void SetTabOnEnter(bool v) { tabOnEnter_ = v; }

 protected:
  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  bool tabOnEnter_ = false;
};

}  // namespace qv::controls
