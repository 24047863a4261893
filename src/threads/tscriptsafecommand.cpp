/*
 * Implements the queued commands: Queue hands each one to the main-thread command queue, and each
 * Execute runs there, first turning its target handle into an object where it has one.
 */
#include "threads/tscriptsafecommand.h"

#include "bridge/bridgehooks.h"
#include "bridge/objecthandles.h"
#include "engine/tphpmod.h"
#include "events/tphpscriptevents.h"
#include "os/messagebox.h"
#include "threads/commandqueue.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

void TScriptSafeCommand::Queue(std::unique_ptr<TScriptSafeCommand> command) {
  CommandQueue::instance().add(std::move(command));
}

void TScriptSafeCommand_Destroy::Execute() {
  TObject* obj = bridge::objectOf(Target);
  if (!obj) return;
  events::RemoveEvents(obj);
  auto& h = bridge::hooks();
  // Event bindings are removed even from the application object, which is then kept rather than
  // freed.
  if (h.application && static_cast<const TObject*>(h.application()) == obj) return;  // lives as long as the host
  try {
    // Exceptions thrown while freeing are swallowed here.
    TComponent::Free(obj);
  } catch (...) {
  }
}

void TScriptSafeCommand_Message::Execute() {
  TphpMOD* mod = TphpMOD::instance();
  // A fixed caption is used when there is no module instance.
  os::messageBox(Target, mod ? mod->messageCaption : "Quorvale");
}

void TScriptSafeCommand_ThreadDestroy::Execute() {
  if (TObject* obj = bridge::objectOf(Target)) events::RemoveEvents(obj);
}

}  // namespace qv
