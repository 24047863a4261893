// One callback of a script thread, run on the calling worker OS thread in an engine context
// of its own: a fresh executor and request, the creator's declarations replayed into it,
// $GLOBALS["THREAD_SELF"], TThread::__init(), the call, and every engine resource of the
// context released at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/portablevalue.h"
#include "engine/threadcallable.h"

namespace qv {

class TPHPEngine;
class TpsvPHP;

struct WorkerContextCall {
  TPHPEngine* engine = nullptr;
  std::shared_ptr<const ThreadSnapshot> snapshot;
  ThreadCallable callable;
  std::string refusal;              // set: the callable cannot run here; warn and call nothing
  std::vector<PortableValue> args;  // the thread's handle first
  int64_t threadHandle = 0;
  void* scriptThread = nullptr;              // the executor serves it (the host's error path)
  std::function<void(TpsvPHP*)> afterRun;    // installed on the executor
  std::function<void(TpsvPHP*)> onExecutor;  // told the executor once its request is open, null at the end
  std::function<bool()> proceed;             // asked before each step; false: the call is given up

  // True when the callback was called and ended normally.
  bool run();
};

}  // namespace qv
