/*
 * Publishes OnExecute as a TNotifyEvent property; Execute calls that handler and reports whether
 * one was assigned.
 */
#include "toolkit/kernel/tbasicaction.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TBasicAction, TComponent, {Event<&TBasicAction::FOnExecute>("OnExecute", "TNotifyEvent")})

bool TBasicAction::Execute() {
  if (!FOnExecute.Assigned()) return false;
  CallEvent<TNotifyEvent>(FOnExecute, this);
  return true;
}

}  // namespace qv
