// What script threads need of the rest of the host, set up on the main thread before the
// first worker starts: native functions called by workers run on the main thread (except
// those safe where they are called), a busy main script serves workers at its safe points,
// workers park there while suspended, error boxes for workers show on the main thread, and
// event firings in thread mode make worker-context calls.
#pragma once

#include <string>
#include <vector>

namespace qv {

class TpsvPHP;

class ThreadHost {
 public:
  // Main thread; cheap when already done.
  static void Ensure();
  // Native functions that run on the calling thread even when it is a worker.
  static void AddLocalFunctions(const std::vector<std::string>& names);
  // Calls the main script's function `name` with (thread handle, data) on the main thread;
  // the calling thread waits. Called from another thread, the commands queued so far run
  // first. Failures are swallowed.
  static void Synchronize(int64_t thread, const std::string& name, const std::string& data);
  // Host shutdown: ends every running thread's code at its next safe point and waits (a
  // bounded time) for the runs to end, so the engine stops with no worker inside it.
  static void StopAll();
};

}  // namespace qv
