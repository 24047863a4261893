#include "threads/warmcontext.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/tphpengine.h"
#include "engine/tpsvphp.h"
#include "threads/mainthreadqueue.h"

namespace qv {
namespace {

struct Worker {
  std::mutex lock;
  std::condition_variable changed;
  std::shared_ptr<const ThreadSnapshot> snapshot;  // what it is to replay (grows while it waits)
  std::function<void()> body;                      // set: the worker was launched
  bool discard = false;
  bool ended = false;
  std::thread thread;
};

struct Kept {
  std::mutex lock;
  std::shared_ptr<Worker> ready;                 // the one kept for the next launch
  std::vector<std::shared_ptr<Worker>> retired;  // stale ones ending on their own
};
Kept& kept() {
  static Kept* k = new Kept;
  return *k;
}

// The worker's ready executor until a script thread's call takes it over.
struct Ready {
  TPHPEngine* engine = nullptr;
  std::unique_ptr<TpsvPHP> exec;
  std::shared_ptr<const ThreadSnapshot> snapshot;
};
thread_local Ready tReady;

void finish(Worker& w) {
  std::lock_guard<std::mutex> g(w.lock);
  w.ended = true;
  w.changed.notify_all();
}

void workerMain(TPHPEngine* engine, std::shared_ptr<Worker> w) {
  Binding* b = engine->binding();
  b->attachThread();
  tReady.engine = engine;
  tReady.exec = std::make_unique<TpsvPHP>(engine);
  tReady.exec->RunCode("echo 1;");  // opens the request
  std::function<void()> body;
  std::shared_ptr<const ThreadSnapshot> next;
  {
    std::lock_guard<std::mutex> g(w->lock);
    next = w->snapshot;
  }
  // Replays the declarations, and later ones as the main thread makes them, until launched.
  std::shared_ptr<const ThreadSnapshot> done;
  bool usable = true;
  for (;;) {
    if (next) {
      usable = usable && b->prepareThread(next);
      tReady.snapshot = usable ? next : nullptr;
      done = std::move(next);
    }
    std::unique_lock<std::mutex> g(w->lock);
    w->changed.wait(g, [&] { return w->body || w->discard || w->snapshot != done; });
    if (w->discard) break;
    if (w->body) {
      body = std::move(w->body);
      break;
    }
    next = w->snapshot;
  }
  if (body) {
    body();
    body = nullptr;
  }
  WarmContext::Release();
  finish(*w);
  MainThreadQueue::instance().nudge();
}

void endWorker(const std::shared_ptr<Worker>& w) {
  {
    std::lock_guard<std::mutex> g(w->lock);
    w->discard = true;
    w->changed.notify_all();
  }
  auto ended = [&] {
    std::lock_guard<std::mutex> g(w->lock);
    return w->ended;
  };
  // A worker reports engine errors through the main thread: serve it while it ends.
  if (MainThreadQueue::instance().onMainThread()) MainThreadQueue::instance().waitServing(ended);
  if (w->thread.joinable()) w->thread.join();
}

}  // namespace

void WarmContext::Prepare(TPHPEngine* engine, const std::shared_ptr<const ThreadSnapshot>& snapshot) {
  if (!engine || !engine->active() || !snapshot || !engine->binding()->onMainThread()) return;
  Binding* b = engine->binding();
  Kept& k = kept();
  std::lock_guard<std::mutex> g(k.lock);
  for (auto it = k.retired.begin(); it != k.retired.end();) {
    bool ended;
    {
      std::lock_guard<std::mutex> wg((*it)->lock);
      ended = (*it)->ended;
    }
    if (ended) {
      (*it)->thread.join();
      it = k.retired.erase(it);
    } else {
      ++it;
    }
  }
  // Declarations of a thread that a thread created are not the main thread's own record.
  if (!b->threadSnapshotExtends(snapshot, snapshot)) return;
  if (k.ready) {
    std::lock_guard<std::mutex> wg(k.ready->lock);
    if (b->threadSnapshotExtends(k.ready->snapshot, snapshot)) {
      // It replays what was declared since while it waits.
      if (!b->threadSnapshotExtends(snapshot, k.ready->snapshot)) {
        k.ready->snapshot = snapshot;
        k.ready->changed.notify_all();
      }
      return;
    }
    // Made for declarations of an earlier run or other import flags: let it end, and keep
    // one for what threads are started with now.
    k.ready->discard = true;
    k.ready->changed.notify_all();
    k.retired.push_back(std::move(k.ready));
  }
  auto w = std::make_shared<Worker>();
  w->snapshot = snapshot;
  w->thread = std::thread(workerMain, engine, w);
  k.ready = std::move(w);
}

std::thread WarmContext::Launch(const std::shared_ptr<const ThreadSnapshot>& snapshot, std::function<void()> body,
                                bool* tookReady) {
  TPHPEngine* engine = TPHPEngine::instance();
  std::shared_ptr<Worker> w;
  {
    Kept& k = kept();
    std::lock_guard<std::mutex> g(k.lock);
    if (k.ready && engine && engine->active()) {
      std::lock_guard<std::mutex> wg(k.ready->lock);
      if (engine->binding()->threadSnapshotExtends(k.ready->snapshot, snapshot)) w = std::move(k.ready);
    }
  }
  if (tookReady) *tookReady = w != nullptr;
  if (!w) return std::thread(std::move(body));
  std::lock_guard<std::mutex> g(w->lock);
  w->body = std::move(body);
  w->changed.notify_all();
  return std::move(w->thread);
}

bool WarmContext::AheadWanted() {
  Kept& k = kept();
  std::lock_guard<std::mutex> g(k.lock);
  return k.ready != nullptr;
}

void WarmContext::CompileAhead() {
  TPHPEngine* engine = TPHPEngine::instance();
  if (!engine || !engine->active() || !engine->binding()->onMainThread()) return;
  Binding* b = engine->binding();
  Kept& k = kept();
  std::lock_guard<std::mutex> g(k.lock);
  if (!k.ready) return;
  std::lock_guard<std::mutex> wg(k.ready->lock);
  if (k.ready->body || k.ready->discard) return;
  auto snapshot = b->threadSnapshotLike(k.ready->snapshot);
  // The declarations so far, then the unit: the worker compiles it while the main thread does.
  if (!b->threadSnapshotExtends(k.ready->snapshot, snapshot)) return;
  k.ready->snapshot = std::move(snapshot);
  k.ready->changed.notify_all();
}

void WarmContext::Discard() {
  std::vector<std::shared_ptr<Worker>> all;
  {
    Kept& k = kept();
    std::lock_guard<std::mutex> g(k.lock);
    if (k.ready) all.push_back(std::move(k.ready));
    for (auto& w : k.retired) all.push_back(std::move(w));
    k.retired.clear();
  }
  for (auto& w : all) endWorker(w);
}

std::unique_ptr<TpsvPHP> WarmContext::Take(std::shared_ptr<const ThreadSnapshot>* replayed) {
  if (!tReady.exec) return nullptr;
  if (replayed) *replayed = std::move(tReady.snapshot);
  tReady.snapshot.reset();
  return std::move(tReady.exec);
}

void WarmContext::Release() {
  if (!tReady.exec) return;
  tReady.exec->EndRequest();
  tReady.exec.reset();
  tReady.snapshot.reset();
  if (tReady.engine && tReady.engine->active()) tReady.engine->binding()->detachThread();
}

}  // namespace qv
