// The host's memo: focus and blur events, Enter as Tab. Scripts create it under the name TMemo.
#pragma once
#include "toolkit/tmemo.h"

namespace qv::controls {

class TMemo : public ::qv::TMemo {
  QV_CLASS(TMemo)
 public:
  explicit TMemo(TComponent* owner) : ::qv::TMemo(owner) {}
  bool TabOnEnter() const { return tabOnEnter_; }
  void SetTabOnEnter(bool v) { tabOnEnter_ = v; }

  TMethod FOnFocus, FOnBlur;

 protected:
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  bool tabOnEnter_ = false;
};

}  // namespace qv::controls
