#include "bridge/objecthandles.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolkit/kernel/tcomponent.h"

namespace qv::bridge {
namespace {

// Every native call looks a handle up, and the lookup itself is a few instructions: a spin
// lock costs far less than a mutex here and is held only for one table operation.
class SpinLock {
 public:
  void lock() {
    while (busy_.exchange(true, std::memory_order_acquire))
      while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
  void unlock() { busy_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> busy_{false};
};

struct Table {
  SpinLock lock;
  std::unordered_map<const TObject*, int64_t> byObject;
  std::unordered_map<int64_t, TObject*> byHandle;
  // Objects whose free waits for their events to end: they get no handle again.
  std::unordered_set<const TObject*> doomed;
  int64_t next = 1;
  std::atomic<uint64_t> losses{0};

  Table() { TObject::AddDestroyHook(&Table::forget, this); }

  static void forget(void* data, TObject* obj) {
    auto* t = static_cast<Table*>(data);
    std::lock_guard<SpinLock> g(t->lock);
    t->doomed.erase(obj);
    auto it = t->byObject.find(obj);
    if (it == t->byObject.end()) return;
    t->byHandle.erase(it->second);
    t->byObject.erase(it);
  }
};

Table& table() {
  static Table* t = new Table;  // lives to the end of the process, past static destruction
  return *t;
}

// A free put off until the component's events end: to scripts it is freed now, with
// everything freed along with it, so their handles stop naming objects at once.
void putOff(TComponent* c) {
  std::vector<TComponent*> gone{c};
  std::unordered_set<TComponent*> seen{c};
  for (size_t i = 0; i < gone.size(); ++i) {
    auto add = [&](TComponent* x) {
      if (x && seen.insert(x).second) gone.push_back(x);
    };
    for (int k = 0; k < gone[i]->ComponentCount(); ++k) add(gone[i]->Components(k));
    gone[i]->GetFreedWith(add);
  }
  Table& t = table();
  std::lock_guard<SpinLock> g(t.lock);
  t.losses.fetch_add(1, std::memory_order_release);
  for (TComponent* x : gone) {
    t.doomed.insert(x);
    auto it = t.byObject.find(x);
    if (it == t.byObject.end()) continue;
    t.byHandle.erase(it->second);
    t.byObject.erase(it);
  }
}

[[maybe_unused]] const bool putOffHooked = (TComponent::SetFreePutOffHook(&putOff), true);

}  // namespace

int64_t handleOf(const TObject* obj) {
  if (!obj) return 0;
  Table& t = table();
  std::lock_guard<SpinLock> g(t.lock);
  if (!t.doomed.empty() && t.doomed.count(obj)) return 0;
  auto [it, added] = t.byObject.try_emplace(obj, 0);
  if (added) {
    it->second = t.next++;
    t.byHandle.emplace(it->second, const_cast<TObject*>(obj));
  }
  return it->second;
}

uint64_t handleLossCount() { return table().losses.load(std::memory_order_acquire); }

TObject* objectOf(int64_t handle) {
  if (handle <= 0) return nullptr;
  Table& t = table();
  std::lock_guard<SpinLock> g(t.lock);
  auto it = t.byHandle.find(handle);
  return it == t.byHandle.end() ? nullptr : it->second;
}

}  // namespace qv::bridge
