#include "events/tphpscriptevents.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "bridge/objecthandles.h"
#include "engine/tphpengine.h"
#include "engine/tpsvphp.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv::events {
namespace {

// Event names are ASCII identifiers: folded without the locale's tables.
char fold(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = fold(c);
  return out;
}

// Whether a name equals a lower-cased one without regard to case.
bool sameFolded(std::string_view lc, std::string_view name) {
  if (lc.size() != name.size()) return false;
  for (size_t i = 0; i < lc.size(); ++i) {
    auto want = static_cast<unsigned char>(lc[i]), got = static_cast<unsigned char>(name[i]);
    if (got != want && !(want >= 'a' && want <= 'z' && (got | 0x20) == want)) return false;
  }
  return true;
}

// Whether two names have the same bytes; names are short, so this beats a library call.
bool sameBytes(std::string_view a, std::string_view b) {
  size_t n = a.size();
  if (n != b.size()) return false;
  const char *p = a.data(), *q = b.data();
  auto word = [](const char* x) {
    uint64_t w;
    memcpy(&w, x, 8);
    return w;
  };
  auto half = [](const char* x) {
    uint32_t w;
    memcpy(&w, x, 4);
    return w;
  };
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (word(p + i) != word(q + i)) return false;
    return word(p + n - 8) == word(q + n - 8);
  }
  if (n >= 4) return half(p) == half(q) && half(p + n - 4) == half(q + n - 4);
  for (size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

// A thread is known by the address of its own copy of this, which costs no call to find.
constinit thread_local char tThreadMark = 0;

// The registry is used on the main thread almost only, for a few table operations at a time:
// a lock that costs a few instructions when free, taken again by the thread that holds it.
class RecursiveLock {
 public:
  void lock() {
    const void* self = &tThreadMark;
    if (owner_.load(std::memory_order_relaxed) == self) {
      ++depth_;
      return;
    }
    while (busy_.exchange(true, std::memory_order_acquire))
      while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
    owner_.store(self, std::memory_order_relaxed);
    depth_ = 1;
  }
  void unlock() {
    if (--depth_ > 0) return;
    owner_.store(nullptr, std::memory_order_relaxed);
    busy_.store(false, std::memory_order_release);
  }

 private:
  std::atomic<bool> busy_{false};
  std::atomic<const void*> owner_{nullptr};
  int depth_ = 0;
};

struct Registry {
  RecursiveLock lock;
  std::unordered_map<TObject*, std::unique_ptr<TPHPScriptEvents>> map;
  Registry() { TObject::AddDestroyHook(&Registry::dropped, this); }
  // An object that dies by any route takes its bindings with it.
  static void dropped(void*, TObject* obj) { RemoveEvents(obj); }
};

Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

ThreadCall gThreadCall = nullptr;

Binding* binding(uint64_t& start) {
  TPHPEngine* e = TPHPEngine::instance();
  if (!e || !e->active()) return nullptr;
  start = e->starts();
  return e->binding();
}

StoredValue scriptValue(Binding* b, const EventArg& a) {
  switch (a.kind) {
    case EventArg::Integer:
    case EventArg::Object: return b->makeValue(Variant::int64(a.i));
    case EventArg::Boolean: return b->makeValue(Variant::boolean(a.i != 0));
    case EventArg::Float: return b->makeValue(Variant::real(a.d));
    case EventArg::Int64: return b->makeValue(Variant::real(double(a.i)));
    default: return b->makeValue(Variant::bytes(a.s));
  }
}

}  // namespace

EventArg EventArg::object(const TObject* o) { return {Object, bridge::handleOf(o)}; }

TPHPScriptEvents::TPHPScriptEvents(TObject* owner, TpsvPHP* context)
    : Owner(owner), Component(As<TComponent>(owner)), Context(context) {}

TPHPScriptEventHandler* TPHPScriptEvents::HandlerFor(std::string_view name) {
  if (TPHPScriptEventHandler* h = Find(name)) return h;
  Handlers.push_back({lower(name), std::string(name), std::make_unique<TPHPScriptEventHandler>(Owner, Context)});
  return Handlers.back().handler.get();
}

// Firings name an event as it was spelled when bound, almost always: that compares as bytes.
TPHPScriptEventHandler* TPHPScriptEvents::Find(std::string_view name) const {
  for (const Named& n : Handlers)
    if (sameBytes(n.spelling, name)) return n.handler.get();
  for (const Named& n : Handlers)
    if (sameFolded(n.lower, name)) return n.handler.get();
  return nullptr;
}

namespace {

// The object's collection, or null; the registry's lock is held.
TPHPScriptEvents* findEvents(Registry& r, TObject* obj) {
  auto it = r.map.find(obj);
  return it == r.map.end() ? nullptr : it->second.get();
}

TPHPScriptEventHandler* findRecord(Registry& r, TObject* obj, std::string_view name) {
  TPHPScriptEvents* events = findEvents(r, obj);
  return events ? events->Find(name) : nullptr;
}

}  // namespace

TPHPScriptEvents* EventsOf(TObject* obj, TpsvPHP* context, bool create) {
  if (!obj) return nullptr;
  Registry& r = registry();
  std::lock_guard<RecursiveLock> g(r.lock);
  if (TPHPScriptEvents* events = findEvents(r, obj)) return events;
  if (!create) return nullptr;
  return r.map.emplace(obj, std::make_unique<TPHPScriptEvents>(obj, context)).first->second.get();
}

void RemoveEvents(TObject* obj) {
  std::unique_ptr<TPHPScriptEvents> gone;
  {
    Registry& r = registry();
    std::lock_guard<RecursiveLock> g(r.lock);
    auto it = r.map.find(obj);
    if (it == r.map.end()) return;
    gone = std::move(it->second);
    r.map.erase(it);
  }
}

namespace {

// The argument array of a finished firing, kept so that the next one allocates no array.
// A firing that reads nothing back uses it in place; while it does (`busy`), a firing
// inside its callbacks makes its own.
struct SpareArray {
  std::vector<StoredValue> values;
  bool busy = false;
};
thread_local SpareArray tSpare;

std::vector<StoredValue> takeArray() {
  SpareArray& spare = tSpare;
  return spare.busy ? std::vector<StoredValue>() : std::exchange(spare.values, {});
}

}  // namespace

Firing::~Firing() {
  SpareArray& spare = tSpare;
  if (args_.capacity() == 0 || spare.busy || spare.values.capacity() != 0) return;
  args_.clear();
  spare.values = std::move(args_);
}

namespace {

// The firing itself: `values` gets the argument array (the sender, the adapter's arguments,
// the extra arguments, as the callbacks leave them). False when the object has no record
// of that name.
[[gnu::always_inline]] inline bool fire(TObject* sender, std::string_view name, const EventArgs& args,
                                        std::vector<StoredValue>& values, bool takeSpare) {
  uint64_t start = 0;
  Binding* b = binding(start);
  // The callbacks bound when the firing starts: the first apart, so that one callback
  // needs no copy of the list.
  StoredValue first;
  std::vector<StoredValue> more;
  size_t count = 0;
  int64_t handle = 0;
  TpsvPHP* context = nullptr;
  TComponent* component = nullptr;
  bool inThread = false;
  {
    Registry& r = registry();
    std::lock_guard<RecursiveLock> g(r.lock);
    TPHPScriptEvents* events = findEvents(r, sender);
    TPHPScriptEventHandler* record = events ? events->Find(name) : nullptr;
    if (!record) return false;
    if (takeSpare) values = takeArray();
    count = record->Callbacks.size();
    if (count > 0) first = record->Callbacks.front();
    if (count > 1) more.assign(record->Callbacks.begin() + 1, record->Callbacks.end());
    context = record->Context;
    inThread = record->InThread;
    component = events->Component;
    if (b) {
      // The sender's handle is asked for again only when some object lost its handle
      // (a sender whose free is put off has none: its firing calls nothing).
      uint64_t losses = bridge::handleLossCount();
      if (events->SenderHandle == 0 || events->SenderLosses != losses) {
        handle = bridge::handleOf(sender);
        events->SenderLosses = losses;
        if (handle != events->SenderHandle) events->SenderValue = StoredValue();
        events->SenderHandle = handle;
      }
      handle = events->SenderHandle;
      if (events->SenderStart != start || !events->SenderValue.get()) {
        events->SenderValue = b->makeValue(Variant::int64(handle));
        events->SenderStart = start;
      }
      values.reserve(1 + args.size() + record->ExtraArgs.size());
      values.push_back(events->SenderValue);
      for (const EventArg& a : args) values.push_back(scriptValue(b, a));
      for (const StoredValue& e : record->ExtraArgs) values.push_back(e);
    }
  }
  // The sender and its owners outlive the callbacks: frees they ask for wait until the
  // outermost event of the sender returns.
  TEventScope scope(component);
  if (b) {
    for (size_t i = 0; i < count; ++i) {
      const StoredValue& cb = i == 0 ? first : more[i - 1];
      // A callback may free the sender (and its records) or rebind the event: each call
      // after the first looks the record up again, and the firing ends when the sender or
      // record is gone. Before the first nothing has run since the lookup above.
      TPHPScriptEventHandler* record = nullptr;
      if (i == 0) {
        if (handle == 0) break;
      } else {
        Registry& r = registry();
        std::lock_guard<RecursiveLock> g(r.lock);
        if (bridge::objectOf(handle) != sender) break;
        record = findRecord(r, sender, name);
        if (!record) break;
        context = record->Context;
        inThread = record->InThread;
      }
      if (inThread) {
        if (!record) {
          Registry& r = registry();
          std::lock_guard<RecursiveLock> g(r.lock);
          record = findRecord(r, sender, name);
        }
        if (gThreadCall && record) gThreadCall(*record, cb, values);
      } else if (context) {
        context->Call(cb, values);
      }
    }
  }
  return true;
}

}  // namespace

std::optional<Firing> FireEvent(TObject* sender, std::string_view name, const EventArgs& args) {
  std::vector<StoredValue> values;
  if (!fire(sender, name, args, values, true)) return std::nullopt;
  return std::optional<Firing>(std::in_place, std::move(values));
}

bool RunEvent(TObject* sender, std::string_view name, const EventArgs& args) {
  SpareArray& spare = tSpare;
  if (spare.busy) {
    std::vector<StoredValue> values;
    return fire(sender, name, args, values, false);
  }
  struct Use {
    SpareArray& spare;
    explicit Use(SpareArray& s) : spare(s) { spare.busy = true; }
    ~Use() {
      spare.values.clear();
      spare.busy = false;
    }
  } use(spare);
  return fire(sender, name, args, spare.values, false);
}

void FireNotify(TObject* sender, std::string_view name) { RunEvent(sender, name, {}); }

bool Firing::readBool(size_t i) const { return i < args_.size() && gValueOps->readBool(args_[i].get()); }
int64_t Firing::readInt(size_t i) const { return i < args_.size() ? gValueOps->readInt(args_[i].get()) : 0; }
TObject* Firing::readObject(size_t i) const { return bridge::objectOf(readInt(i)); }
std::string Firing::readString(size_t i) const {
  return i < args_.size() ? gValueOps->readString(args_[i].get()) : std::string();
}

std::string Firing::readChar(size_t i) const {
  std::string s = readString(i);
  if (s.empty()) return s;
  auto c = static_cast<unsigned char>(s[0]);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return s.substr(0, std::min(len, s.size()));
}

std::string ShiftText(uint32_t shift) {
  static const char* names[] = {"ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble"};
  std::string out;
  for (int bit = 0; bit < 7; ++bit)
    if (shift & (1u << bit)) out += std::string(names[bit]) + ",";
  return out;
}

void setThreadCall(ThreadCall call) { gThreadCall = call; }

}  // namespace qv::events
