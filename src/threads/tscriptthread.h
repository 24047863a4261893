// A script thread: a component whose OnExecute callbacks run on an OS worker, each in an
// engine context of its own that sees the creating script's functions (and, as the import
// flags say, its classes and constants). The component belongs to the main thread; its
// worker shares only the helper (TScriptThreadHelper) with other threads.
#pragma once

#include <memory>
#include <thread>

#include "engine/threadcallable.h"
#include "threads/tscriptthreadhelper.h"
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

class TScriptThread : public TComponent {
  QV_CLASS(TScriptThread)
 public:
  explicit TScriptThread(TComponent* owner = nullptr);
  ~TScriptThread() override;

  TMethod OnExecute;            // TNotifyEvent
  bool ImportFunctions = true;  // stored; every run sees the creator's functions
  bool ImportConstants = true;
  bool ImportClasses = true;
  bool ImportGlobals = false;  // stored; a run starts with fresh globals

  std::shared_ptr<TScriptThreadHelper> Worker;
  int64_t Handle() const { return Worker->Handle(); }

  // What the creating thread had declared when it created this thread.
  std::shared_ptr<const ThreadSnapshot> CreatorSnapshot;
  std::thread::id CreatorThread;

  // Main thread. The first resume takes the callbacks bound to OnExecute and starts the
  // worker; later ones let a suspended worker go on.
  void Resume();
};

}  // namespace qv
