#include "bridge/objecthandles.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>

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
  int64_t next = 1;

  Table() { TObject::AddDestroyHook(&Table::forget, this); }

  static void forget(void* data, TObject* obj) {
    auto* t = static_cast<Table*>(data);
    std::lock_guard<SpinLock> g(t->lock);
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

}  // namespace

int64_t handleOf(const TObject* obj) {
  if (!obj) return 0;
  Table& t = table();
  std::lock_guard<SpinLock> g(t.lock);
  auto [it, added] = t.byObject.try_emplace(obj, 0);
  if (added) {
    it->second = t.next++;
    t.byHandle.emplace(it->second, const_cast<TObject*>(obj));
  }
  return it->second;
}

TObject* objectOf(int64_t handle) {
  if (handle <= 0) return nullptr;
  Table& t = table();
  std::lock_guard<SpinLock> g(t.lock);
  auto it = t.byHandle.find(handle);
  return it == t.byHandle.end() ? nullptr : it->second;
}

}  // namespace qv::bridge
