// A worker OS thread made ready before a script thread needs it: its engine context has its
// request open and the main script's declarations replayed. The next script thread whose
// declarations extend those takes it over, and its start only adds what was declared since,
// instead of compiling the application's code while the script waits. One is kept at a time;
// large code the main thread loads meanwhile, it compiles on the other core at the same time.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/threadcallable.h"

namespace qv {

class TPHPEngine;
class TpsvPHP;

class WarmContext {
 public:
  // Main thread: begins making a worker ready with `snapshot` unless one is kept that a
  // snapshot taken now still extends.
  static void Prepare(TPHPEngine* engine, const std::shared_ptr<const ThreadSnapshot>& snapshot);
  // A thread running `body`: the kept worker when `snapshot` extends what it replayed (it runs
  // `body` once ready; `tookReady` tells), otherwise a new one.
  static std::thread Launch(const std::shared_ptr<const ThreadSnapshot>& snapshot, std::function<void()> body,
                            bool* tookReady = nullptr);
  // Main thread, as a large unit of code begins compiling: whether a worker is kept ready,
  // and then hands it the unit to compile at the same time (Binding::setCompileAhead).
  static bool AheadWanted();
  static void CompileAhead();
  // Ends the kept worker (the engine stops); on the main thread it serves workers meanwhile.
  static void Discard();

  // On a launched worker: its ready executor, once, and what it replayed (null when none).
  static std::unique_ptr<TpsvPHP> Take(std::shared_ptr<const ThreadSnapshot>* replayed);
  // Ends the executor of a ready worker that was not taken (on that worker).
  static void Release();
};

}  // namespace qv
