#include "threads/workercontextcall.h"

#include <mutex>
#include <string>

#include "engine/tphpengine.h"
#include "engine/tpsvphp.h"
#include "threads/warmcontext.h"

namespace qv {
namespace {
// The engine keeps its executors in one list; workers add and remove theirs one at a time.
std::mutex gExecutorListLock;
}  // namespace

bool WorkerContextCall::run() {
  if (!engine || !engine->active() || !snapshot) return false;
  Binding* b = engine->binding();
  // A worker made ready ahead has its request open and the declarations replayed so far.
  std::shared_ptr<const ThreadSnapshot> replayed;
  std::unique_ptr<TpsvPHP> exec = WarmContext::Take(&replayed);
  if (exec && !b->threadSnapshotExtends(replayed, snapshot)) {
    exec->EndRequest();
    {
      std::lock_guard<std::mutex> g(gExecutorListLock);
      exec.reset();
    }
    b->detachThread();
  }
  if (!exec) {
    b->attachThread();
    std::lock_guard<std::mutex> g(gExecutorListLock);
    exec = std::make_unique<TpsvPHP>(engine);
  }
  exec->scriptThread = scriptThread;
  exec->AfterRun = afterRun;
  // Opens the request of this context. Only then is the executor told: opening a request
  // clears the context's interrupt flag.
  exec->RunCode("echo 1; $GLOBALS[\"THREAD_SELF\"] = " + std::to_string(threadHandle) + ";");
  bool ok = false;
  if (onExecutor) onExecutor(exec.get());
  if (!refusal.empty()) {
    b->warning("Script thread: " + refusal);
    if (afterRun) afterRun(exec.get());
  } else if (!proceed || proceed()) {
    StoredValue callback = b->replayForThread(snapshot, callable);
    if (!callback.isNull() && (!proceed || proceed())) {
      exec->RunCode("if (class_exists(\"TThread\")) TThread::__init();");
      std::vector<StoredValue> values;
      values.reserve(args.size());
      for (const PortableValue& a : args) values.push_back(b->importValue(a));
      if (!proceed || proceed()) ok = exec->Call(callback, values);
    }
  }  // this context's values go before its request ends
  exec->EndRequest();
  if (onExecutor) onExecutor(nullptr);
  {
    std::lock_guard<std::mutex> g(gExecutorListLock);
    exec.reset();
  }
  b->detachThread();
  return ok;
}

}  // namespace qv
