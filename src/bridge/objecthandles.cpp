#include "bridge/objecthandles.h"

#include <mutex>
#include <unordered_map>

namespace qv::bridge {
namespace {

struct Table {
  std::mutex lock;
  std::unordered_map<const TObject*, int64_t> byObject;
  std::unordered_map<int64_t, TObject*> byHandle;
  int64_t next = 1;

  Table() { TObject::AddDestroyHook(&Table::forget, this); }

  static void forget(void* data, TObject* obj) {
    auto* t = static_cast<Table*>(data);
    std::lock_guard<std::mutex> g(t->lock);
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
  std::lock_guard<std::mutex> g(t.lock);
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
  std::lock_guard<std::mutex> g(t.lock);
  auto it = t.byHandle.find(handle);
  return it == t.byHandle.end() ? nullptr : it->second;
}

}  // namespace qv::bridge
