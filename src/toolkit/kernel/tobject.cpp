/*
 * Supplies the root class record and a process-wide table of destroy hooks. The table has 16 fixed
 * slots plus a count of slots in use. Additions and removals take the mutex, while ~TObject reads
 * the count and slots without it and relies on release stores. A removed hook leaves its slot
 * cleared for reuse, so the count never shrinks.
 */
#include "toolkit/kernel/tobject.h"

#include <atomic>
#include <mutex>
#include "toolkit/kernel/classinfo.h"

namespace qv {

namespace {
constexpr int kMaxHooks = 16;
struct HookSlot {
  std::atomic<TObject::TDestroyHook> hook{nullptr};
  std::atomic<void*> data{nullptr};
};
HookSlot g_hooks[kMaxHooks];
std::atomic<int> g_hookCount{0};
std::mutex g_hookLock;
}  // namespace

const TClassInfo& TObject::StaticClassInfo() {
  static const TClassInfo ci("TObject", nullptr, nullptr, nullptr, std::vector<TPropInfo>{});
  return ci;
}

TObject::~TObject() {
  // The count is read once, so a hook appended after this load is not called for this object.
  int n = g_hookCount.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i) {
    TDestroyHook h = g_hooks[i].hook.load(std::memory_order_acquire);
    if (h) h(g_hooks[i].data.load(std::memory_order_acquire), this);
  }
}

bool TObject::InheritsFrom(std::string_view className) const {
  for (const TClassInfo* c = ClassInfo(); c; c = c->Parent())
    if (SameText(c->Name(), className)) return true;
  return false;
}

bool TObject::AddDestroyHook(TDestroyHook hook, void* data) {
  std::lock_guard<std::mutex> g(g_hookLock);
  int n = g_hookCount.load();
  for (int i = 0; i < n; ++i)
    if (!g_hooks[i].hook.load()) {
      // The data is stored before the hook, so a destructor that sees the hook also sees its data.
      g_hooks[i].data.store(data);
      g_hooks[i].hook.store(hook, std::memory_order_release);
      return true;
    }
  if (n == kMaxHooks) return false;
  g_hooks[n].data.store(data);
  g_hooks[n].hook.store(hook);
  g_hookCount.store(n + 1, std::memory_order_release);
  return true;
}

void TObject::RemoveDestroyHook(TDestroyHook hook, void* data) {
  std::lock_guard<std::mutex> g(g_hookLock);
  for (int i = 0; i < g_hookCount.load(); ++i)
    if (g_hooks[i].hook.load() == hook && g_hooks[i].data.load() == data) g_hooks[i].hook.store(nullptr);
}

namespace {
[[maybe_unused]] const TClassInfo& qv_registered_TObject = TObject::StaticClassInfo();
}

}  // namespace qv
