/*
 * Keeps one process-wide list of event entries, each an event name, an adapter pointer and a
 * required class name, in registration order. RegisterEvent appends rows and SetEventAdapter
 * patches the adapter of existing rows. ResolveEvent scans from the newest row back and returns
 * the first whose name matches without regard to case and whose class is empty or one the object
 * inherits from. HookEvent takes that row and installs its adapter on the object's published
 * method property of the same name.
 */
#include "events/eventtable.h"

#include <mutex>
#include <vector>

#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/propinfo.h"
#include "toolkit/kernel/tobject.h"

namespace qv::events {
namespace {

// A function-local static, so the table exists whenever the first registration runs, whatever the
// order of static initialisation.
std::vector<EventEntry>& table() {
  static std::vector<EventEntry> t;
  return t;
}

}  // namespace

void RegisterEvent(const std::string& name, void* adapter, const std::string& requiredClass) {
  // Duplicates are kept; the later row shadows the earlier in ResolveEvent.
  table().push_back({name, adapter, requiredClass});
}

void SetEventAdapter(const std::string& name, const std::string& requiredClass, void* adapter) {
  // Every matching row is updated and none is added; the name compares exactly, the class without
  // regard to case.
  for (EventEntry& e : table())
    if (e.name == name && SameText(e.requiredClass, requiredClass)) e.adapter = adapter;
}

const EventEntry* ResolveEvent(const TObject* obj, const std::string& name) {
  if (!obj) return nullptr;
  const auto& t = table();
  for (auto it = t.rbegin(); it != t.rend(); ++it) {
    if (!SameText(it->name, name)) continue;
    if (it->requiredClass.empty()) return &*it;
    // A class name that is not registered skips the row, and the search goes on to older rows.
    const TClassInfo* cls = TClassInfo::Find(it->requiredClass);
    if (cls && obj->InheritsFrom(cls)) return &*it;
  }
  return nullptr;
}

bool IsEventKnown(const TObject* obj, const std::string& name) { return ResolveEvent(obj, name) != nullptr; }

bool HookEvent(TObject* obj, const std::string& name) {
  const EventEntry* e = ResolveEvent(obj, name);
  if (!e || !e->adapter) return false;
  const TPropInfo* p = obj->ClassInfo()->FindProp(name);
  // The property must be a method-kind property with a setter.
  if (!p || p->Kind() != tkMethod || !p->SetMethod) return false;
  try {
    // The adapter becomes the code and the object itself the data of the installed method.
    p->SetMethod(obj, TMethod{e->adapter, obj});
  } catch (...) {
    return false;
  }
  return true;
}

}  // namespace qv::events
