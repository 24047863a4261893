#include "threads/threadhost.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "bridge/bridgehooks.h"
#include "bridge/objecthandles.h"
#include "engine/tphpengine.h"
#include "engine/tphpmod.h"
#include "engine/tpsvphp.h"
#include "events/tphpscriptevents.h"
#include "threads/commandqueue.h"
#include "threads/mainthreadqueue.h"
#include "threads/tscriptsafecommand.h"
#include "threads/tscriptthread.h"
#include "threads/warmcontext.h"
#include "threads/workercontextcall.h"
#include "toolkit/backend/widgetbackend.h"

namespace qv {
namespace {

std::mutex gLock;
std::vector<std::string> gLocal;
Binding* gBinding = nullptr;  // the binding the hooks were given to
std::atomic<void*> gMainToken{nullptr};

void runOnMain(void (*work)(void*), void* data) {
  MainThreadQueue::instance().run([work, data] { work(data); });
}

void wakeMain() {
  WidgetBackend::PostFromAnyThread([] { MainThreadQueue::instance().serve(); });
  TPHPEngine* engine = TPHPEngine::instance();
  if (void* token = gMainToken.load(); token && engine && engine->active()) engine->binding()->interrupt(token);
}

// A safe point of some engine context: a worker parks while suspended (or ends when the host
// shuts down); the main thread serves what workers wait for.
bool safePoint() {
  if (TScriptThreadHelper* h = TScriptThreadHelper::Current()) return h->SafePoint();
  if (MainThreadQueue::instance().onMainThread()) MainThreadQueue::instance().serve();
  return false;
}

// An OnExecute firing in thread mode outside the thread's own run (event_run): the call runs
// in a context of its own on a helper OS thread while the caller waits.
bool threadCall(events::TPHPScriptEventHandler& record, const StoredValue& callback, std::vector<StoredValue>& args) {
  TPHPEngine* engine = TPHPEngine::instance();
  if (!engine || !engine->active()) return false;
  Binding* b = engine->binding();
  auto* thread = dynamic_cast<TScriptThread*>(record.Owner);
  WorkerContextCall call;
  call.engine = engine;
  call.snapshot = b->captureThreadSnapshot(!thread || thread->ImportClasses, !thread || thread->ImportConstants);
  if (!b->exportCallable(callback, call.callable, call.refusal) && call.refusal.empty()) call.refusal = "no callback";
  for (const StoredValue& a : args) {
    PortableValue p;
    if (!b->exportValue(a, p)) p = PortableValue();
    call.args.push_back(std::move(p));
  }
  call.threadHandle = bridge::handleOf(record.Owner);
  call.scriptThread = thread ? static_cast<void*>(thread->Worker.get()) : static_cast<void*>(&record);
  TphpMOD* mod = TphpMOD::instance();
  if (mod) call.afterRun = mod->psvPHP.AfterRun;
  std::atomic<bool> done{false};
  bool ok = false;
  std::thread worker([&] {
    ok = call.run();
    done = true;
    MainThreadQueue::instance().nudge();
  });
  if (MainThreadQueue::instance().onMainThread()) MainThreadQueue::instance().waitServing([&] { return done.load(); });
  worker.join();
  return ok;
}

// Error boxes of workers show on the main thread; a fatal handler still runs in the
// worker's own executor.
void routeErrors(TPHPEngine& engine) {
  auto previous = engine.OnScriptError;
  if (!previous) return;
  engine.OnScriptError = [previous](TpsvPHP* e, const std::string& m, int t, const std::string& f, int l) {
    TphpMOD* mod = TphpMOD::instance();
    if (MainThreadQueue::instance().onMainThread() || !mod || !mod->fatalHandler().empty()) {
      previous(e, m, t, f, l);
      return;
    }
    MainThreadQueue::instance().run([&] { previous(nullptr, m, t, f, l); });
  };
}

}  // namespace

void ThreadHost::AddLocalFunctions(const std::vector<std::string>& names) {
  std::lock_guard<std::mutex> g(gLock);
  gLocal.insert(gLocal.end(), names.begin(), names.end());
  gBinding = nullptr;  // given again at the next Ensure
}

void ThreadHost::Ensure() {
  TPHPEngine* engine = TPHPEngine::instance();
  if (!engine || !engine->active()) return;
  Binding* b = engine->binding();
  MainThreadQueue& q = MainThreadQueue::instance();
  gMainToken = b->interruptToken();  // a restarted engine has a new one
  std::lock_guard<std::mutex> g(gLock);
  if (gBinding == b) return;
  bool first = gBinding == nullptr && !q.wake;
  gBinding = b;
  q.setMainThread();
  q.wake = wakeMain;
  b->setMainThreadRunner(runOnMain, gLocal);
  b->setInterruptHandler(safePoint);
  b->setCompileAhead(WarmContext::AheadWanted, WarmContext::CompileAhead);
  events::setThreadCall(threadCall);
  if (first) {
    routeErrors(*engine);
    auto before = engine->BeforeShutdown;
    engine->BeforeShutdown = [before] {
      WarmContext::Discard();
      if (before) before();
    };
    if (TphpMOD* mod = TphpMOD::instance()) {
      auto close = mod->closeWindows;
      mod->closeWindows = [close] {
        ThreadHost::StopAll();
        if (close) close();
      };
    }
  }
}

void ThreadHost::StopAll() {
  WarmContext::Discard();
  auto helpers = TScriptThreadHelper::All();
  for (auto& h : helpers) h->Cancel();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  auto ended = [&] {
    if (std::chrono::steady_clock::now() > deadline) return true;
    for (auto& h : helpers)
      if (h->Started() && !h->Finished()) return false;
    return true;
  };
  if (MainThreadQueue::instance().onMainThread()) MainThreadQueue::instance().waitServing(ended);
}

void ThreadHost::Synchronize(int64_t thread, const std::string& name, const std::string& data) {
  // What the calling thread queued before this call (messages, frees) runs first, so the
  // call never overtakes it, even when no queue tick has come yet (a busy main script) or
  // the called function ends the program.
  bool fromWorker = !MainThreadQueue::instance().onMainThread();
  MainThreadQueue::instance().run([&] {
    TPHPEngine* engine = TPHPEngine::instance();
    TphpMOD* mod = TphpMOD::instance();
    if (!engine || !engine->active() || !mod) return;
    if (fromWorker) CommandQueue::instance().tick();
    Binding* b = engine->binding();
    std::vector<StoredValue> args = {b->makeValue(Variant::int64(thread)), b->makeValue(Variant::bytes(data))};
    mod->psvPHP.Call(b->makeValue(Variant::bytes(name)), args);
  });
}

}  // namespace qv
