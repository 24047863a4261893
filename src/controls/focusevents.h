// OnFocus and OnBlur for the host's controls: raised when the control gains or loses the
// keyboard focus, before the toolkit's own enter and exit handling. A host control derives
// from its toolkit class through this.
#pragma once
#include "toolkit/kernel/events.h"

namespace qv::controls {

template <class Base>
class FocusEvents : public Base {
 public:
  using Base::Base;
  TMethod FOnFocus, FOnBlur;

 protected:
  void DoEnter() override {
    CallEvent<TNotifyEvent>(FOnFocus, this);
    Base::DoEnter();
  }
  void DoExit() override {
    CallEvent<TNotifyEvent>(FOnBlur, this);
    Base::DoExit();
  }
};

}  // namespace qv::controls
