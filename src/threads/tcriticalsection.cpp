/*
 * Keeps each section's lock state in a process-wide table keyed by the object's handle; the
 * constructor adds the entry and the destructor removes it. Enter and Leave look the state up by
 * handle and hold a shared_ptr to it, so removing it from the table does not free a Lock another
 * thread still waits on. A thread that already owns the section only raises depth. Other threads
 * wait until depth is back to zero or the section is gone.
 */
#include "threads/tcriticalsection.h"

#include <chrono>
#include <unordered_map>

#include "bridge/objecthandles.h"
#include "threads/mainthreadqueue.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCriticalSection, TObject, {})

namespace {
struct Sections {
  std::mutex lock;
  std::unordered_map<int64_t, std::shared_ptr<TCriticalSection::Lock>> byHandle;
};
Sections& sections() {
  static Sections* s = new Sections;
  return *s;
}
}  // namespace

TCriticalSection::TCriticalSection() : handle_(bridge::handleOf(this)) {
  std::lock_guard<std::mutex> g(sections().lock);
  sections().byHandle[handle_] = std::make_shared<Lock>();
}

TCriticalSection::~TCriticalSection() {
  std::shared_ptr<Lock> l;
  {
    std::lock_guard<std::mutex> g(sections().lock);
    auto it = sections().byHandle.find(handle_);
    if (it == sections().byHandle.end()) return;
    l = std::move(it->second);
    sections().byHandle.erase(it);
  }
  // Threads waiting in Enter go on without it.
  std::lock_guard<std::mutex> g(l->m);
  l->gone = true;
  l->cv.notify_all();
}

std::shared_ptr<TCriticalSection::Lock> TCriticalSection::find(int64_t handle) {
  std::lock_guard<std::mutex> g(sections().lock);
  auto it = sections().byHandle.find(handle);
  return it == sections().byHandle.end() ? nullptr : it->second;
}

void TCriticalSection::Enter(int64_t handle) {
  std::shared_ptr<Lock> l = find(handle);
  if (!l) return;
  std::unique_lock<std::mutex> g(l->m);
  auto self = std::this_thread::get_id();
  if (l->depth > 0 && l->owner == self) {
    ++l->depth;
    return;
  }
  // The main thread serves workers' calls while it waits: the holder may need it to go on.
  bool main = MainThreadQueue::instance().onMainThread();
  // The main thread drops the lock, serves queued work and then waits at most 2 ms before checking
  // again, so a holder blocked in a main-thread call can finish and leave.
  while (l->depth != 0 && !l->gone) {
    if (!main) {
      l->cv.wait(g);
      continue;
    }
    g.unlock();
    MainThreadQueue::instance().serve();
    g.lock();
    l->cv.wait_for(g, std::chrono::milliseconds(2));
  }
  // A freed section grants no ownership; the caller goes on without it.
  if (l->gone) return;
  l->owner = self;
  l->depth = 1;
}

void TCriticalSection::Leave(int64_t handle) {
  std::shared_ptr<Lock> l = find(handle);
  if (!l) return;
  std::lock_guard<std::mutex> g(l->m);
  if (l->depth == 0 || l->owner != std::this_thread::get_id()) return;
  // Only the last Leave of the owner clears it and wakes one waiter: after two Enters, one Leave
  // leaves depth 1 and the section still held.
  if (--l->depth == 0) {
    l->owner = std::thread::id();
    l->cv.notify_one();
  }
}

}  // namespace qv
