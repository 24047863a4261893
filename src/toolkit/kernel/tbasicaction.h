// An action a control can execute instead of its own click handler.
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

class TBasicAction : public TComponent {
  QV_CLASS(TBasicAction)
 public:
  explicit TBasicAction(TComponent* owner) : TComponent(owner) {}
  // Raises OnExecute; true when a handler ran.
  virtual bool Execute();
  TMethod FOnExecute;  // TNotifyEvent
};

}  // namespace qv
