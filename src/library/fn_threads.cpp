// Script threads, critical sections and the messages any thread leaves for the main thread.
// Functions marked local below run on the calling thread, also on a worker; every other
// native function a worker calls runs on the main thread (the dispatcher hands it over).
#include <chrono>
#include <mutex>
#include <thread>

#include "bridge/bridgehooks.h"
#include "engine/tphpengine.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "threads/mainthreadqueue.h"
#include "threads/tcriticalsection.h"
#include "threads/threadcounter.h"
#include "threads/threadhost.h"
#include "threads/tscriptsafecommand.h"
#include "threads/tscriptthread.h"
#include "threads/warmcontext.h"

namespace qv::lib {
namespace {

std::mutex gTextLock;
std::string gBeforeCode;  // stored; no run uses it

std::shared_ptr<TScriptThreadHelper> threadArg(const DirectCall& c) { return TScriptThreadHelper::Find(c.intArg(0)); }

// ---- critical sections ---------------------------------------------------------------

void criticalCreate(DirectCall& c) { c.returnInt(bridge::handleOf(new TCriticalSection)); }
void criticalEnter(DirectCall& c) { TCriticalSection::Enter(c.intArg(0)); }
void criticalLeave(DirectCall& c) { TCriticalSection::Leave(c.intArg(0)); }

void criticalDestroy(DirectCall& c) {
  if (auto* cs = bridge::objectAs<TCriticalSection>(c.intArg(0))) delete cs;
}

// ---- threads ------------------------------------------------------------------------

// Counts the thread in, waits while more threads run than allowed, and creates it with the
// calling thread's declarations.
void threadCreate(DirectCall& c) {
  MainThreadQueue& q = MainThreadQueue::instance();
  bool main = q.onMainThread() || !q.wake;  // before any worker: this is the main thread
  if (main) ThreadHost::Ensure();
  TPHPEngine* engine = TPHPEngine::instance();
  if (!engine || !engine->active()) return;
  ThreadCounter& counter = ThreadCounter::instance();
  counter.countIn();
  if (main) {
    q.waitServing([&] { return !counter.overLimit(); });
  } else {
    while (counter.overLimit()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  auto snapshot = engine->binding()->captureThreadSnapshot(true, true);
  auto creator = std::this_thread::get_id();
  int64_t handle = 0;
  q.run([&] {
    auto* t = new TScriptThread(nullptr);
    t->CreatorSnapshot = snapshot;
    t->CreatorThread = creator;
    handle = t->Handle();
  });
  // Its worker gets ready while the script sets the thread up.
  if (main) WarmContext::Prepare(engine, snapshot);
  c.returnInt(handle);
}

void threadResume(DirectCall& c) {
  auto* t = bridge::objectAs<TScriptThread>(c.intArg(0));
  if (!t) return;
  ThreadHost::Ensure();
  t->Resume();
}

void threadSuspend(DirectCall& c) {
  if (auto h = threadArg(c)) h->Suspend();
}

void threadTerminate(DirectCall& c) {
  if (auto h = threadArg(c)) h->Terminate();
}

// 0 idle … 6 time-critical.
void threadPriority(DirectCall& c) {
  auto h = threadArg(c);
  if (!h) return;
  if (c.argc() < 2)
    c.returnInt(h->Priority());
  else
    h->SetPriority(int(c.intArg(1)));
}

void threadFree(DirectCall& c) {
  if (threadArg(c)) TScriptSafeCommand::Queue(std::make_unique<TScriptSafeCommand_ThreadDestroy>(c.intArg(0)));
}

void threadSync(DirectCall& c) {
  auto h = threadArg(c);
  if (!h) return;
  std::string name = c.strArg(1), data = c.strArg(2);
  h->SetSync(name, data);
  ThreadHost::Synchronize(h->Handle(), name, data);
}

void threadData(DirectCall& c) {
  auto h = threadArg(c);
  if (!h) return;
  if (c.argc() < 3)
    c.returnString(h->Data(c.strArg(1)));
  else
    h->SetData(c.strArg(1), c.strArg(2));
}

void threadIsset(DirectCall& c) {
  auto h = threadArg(c);
  c.returnBool(h && h->Isset(c.strArg(1)));
}

void threadUnset(DirectCall& c) {
  auto h = threadArg(c);
  if (h) h->Unset(c.strArg(1));
  c.returnBool(h != nullptr);
}

void threadBeforeCode(DirectCall& c) {
  std::lock_guard<std::mutex> g(gTextLock);
  gBeforeCode = c.strArg(0);
}

void threadCount(DirectCall& c) { c.returnInt(ThreadCounter::instance().running()); }
void threadMax(DirectCall& c) { c.returnInt(ThreadCounter::instance().maximum()); }
void threadSetMax(DirectCall& c) { ThreadCounter::instance().setMaximum(c.intArg(0)); }

// ---- messages for the main thread -----------------------------------------------------

void safeMessage(DirectCall& c) {
  TScriptSafeCommand::Queue(std::make_unique<TScriptSafeCommand_Message>(c.strArg(0)));
}

// Frees queued for the main thread; the functions safe on any thread (they touch no
// toolkit object) run on the calling thread.
void setupThreads() {
  bridge::hooks().queueDestroy = [](TObject* obj) {
    TScriptSafeCommand::Queue(std::make_unique<TScriptSafeCommand_Destroy>(bridge::handleOf(obj)));
  };
  ThreadHost::AddLocalFunctions({
      "gui_criticalEnter",    "gui_criticalLeave", "gui_threadCreate", "gui_threadPriority",    "gui_threadTerminate",
      "gui_threadBeforeCode", "gui_threadSuspend", "gui_threadFree",   "gui_threadSynchronize", "gui_threadSync",
      "gui_threadData",       "gui_threadIsset",   "gui_threadUnset",  "gui_threadGetCount",    "gui_threadGetMax",
      "thread_count",         "thread_max",        "thread_setMax",    "gui_safeMessage",       "gui_safeDestroy",
  });
}

constexpr Direct kDirect[] = {
    {DirectGroup::Objects, "gui_criticalCreate", criticalCreate, 0},
    {DirectGroup::Objects, "gui_criticalEnter", criticalEnter, 1},
    {DirectGroup::Objects, "gui_criticalLeave", criticalLeave, 1},
    {DirectGroup::Objects, "gui_criticalDestroy", criticalDestroy, 1},
    {DirectGroup::Objects, "gui_threadCreate", threadCreate, 0},
    {DirectGroup::Objects, "gui_threadPriority", threadPriority, 1},
    {DirectGroup::Objects, "gui_threadTerminate", threadTerminate, 1},
    {DirectGroup::Objects, "gui_threadBeforeCode", threadBeforeCode, 1},
    {DirectGroup::Objects, "gui_threadResume", threadResume, 1},
    {DirectGroup::Objects, "gui_threadSuspend", threadSuspend, 1},
    {DirectGroup::Objects, "gui_threadFree", threadFree, 1},
    {DirectGroup::Objects, "gui_threadSynchronize", threadSync, 3},
    {DirectGroup::Objects, "gui_threadSync", threadSync, 3},
    {DirectGroup::Objects, "gui_threadData", threadData, 2},
    {DirectGroup::Objects, "gui_threadIsset", threadIsset, 2},
    {DirectGroup::Objects, "gui_threadUnset", threadUnset, 2},
    {DirectGroup::Objects, "gui_threadGetCount", threadCount, 0},
    {DirectGroup::Objects, "gui_threadGetMax", threadMax, 0},
    {DirectGroup::Objects, "thread_count", threadCount, 0},
    {DirectGroup::Objects, "thread_max", threadMax, 0},
    {DirectGroup::Objects, "thread_setMax", threadSetMax, 1},
    {DirectGroup::Forms, "gui_safeMessage", safeMessage, 1},
};

}  // namespace

extern const Family threadFamily{{}, kDirect, setupThreads};

}  // namespace qv::lib
