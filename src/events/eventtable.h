// The event table: which event names exist, for which classes, and the adapter that serves
// each. Names resolve from the last entry to the first, so a later entry wins.
#pragma once

#include <string>

namespace qv {
class TObject;
}

namespace qv::events {

struct EventEntry {
  std::string name;
  void* adapter;              // the native method's code; null when its component is absent
  std::string requiredClass;  // "" for any class
};

void RegisterEvent(const std::string& name, void* adapter, const std::string& requiredClass);
// The entry that applies to the object, or null.
const EventEntry* ResolveEvent(const TObject* obj, const std::string& name);
bool IsEventKnown(const TObject* obj, const std::string& name);
// Installs the adapter on the object's published event property of that name.
bool HookEvent(TObject* obj, const std::string& name);

// Gives the row of that name and class its adapter (for components that bring their own).
void SetEventAdapter(const std::string& name, const std::string& requiredClass, void* adapter);

// Fills the table once, in the host's order.
void RegisterHostEvents();

}  // namespace qv::events
