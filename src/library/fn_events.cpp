// Binding script callbacks to events of native objects.
#include "engine/tphpmod.h"
#include "events/eventtable.h"
#include "events/tphpscriptevents.h"
#include "library/calls.h"
#include "library/libraries.h"

namespace qv::lib {
namespace {
using namespace events;

// Lower-cases byte by byte so event names compare without regard to case.
std::string lowerName(std::string s) {
  for (char& c : s) c = char(tolower(static_cast<unsigned char>(c)));
  return s;
}

// A callback kept with the record: strings and arrays copied, closures held.
StoredValue keepCallback(const DirectCall& c, int i) { return gValueOps->keep(c.arg(i)); }

// Creates the object's event record when missing and hooks the native event first; an unknown
// event returns false. The callback is appended to those already present and is run outside a
// thread.
void eventAdd(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  if (!obj) return;
  std::string name = c.strArg(1);
  TPHPScriptEvents* events = EventsOf(obj, c.executor, true);
  if (!HookEvent(obj, name)) {
    c.returnBool(false);
    return;
  }
  TPHPScriptEventHandler* h = events->HandlerFor(name);
  h->Callbacks.push_back(keepCallback(c, 2));
  h->InThread = false;
  c.returnBool(true);
}

void eventSet(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  if (!obj) return;
  std::string name = c.strArg(1);
  TPHPScriptEvents* events = EventsOf(obj, c.executor, true);
  // A null callback clears the handler without hooking. It still returns false when the event is
  // unknown to the object.
  if (ScriptKind(gValueOps->kind(c.arg(2))) == ScriptKind::Null) {
    if (!IsEventKnown(obj, name)) {
      c.returnBool(false);
      return;
    }
    events->HandlerFor(name)->Clear();
    c.returnBool(true);
    return;
  }
  if (!HookEvent(obj, name)) {
    c.returnBool(false);
    return;
  }
  TPHPScriptEventHandler* h = events->HandlerFor(name);
  // Unlike event_add, the handler keeps only this one callback.
  h->Clear();
  h->Callbacks.push_back(keepCallback(c, 2));
  // A script thread's OnExecute runs in the thread; the completion list's is an ordinary event.
  h->InThread = lowerName(name) == "onexecute" && obj->InheritsFrom(std::string_view("TScriptThread"));
  c.returnBool(true);
}

void eventGet(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  if (!obj) return;
  TPHPScriptEventHandler* h = EventsOf(obj, c.executor, true)->HandlerFor(c.strArg(1));
  // Returns the first callback only; a handler with none gives no result.
  if (!h->Callbacks.empty()) c.returnStored(h->Callbacks.front());
}

// Values of a script array at keys 0 to n-1 as event arguments: scalars keep their kind,
// anything else is the integer 0.
EventArgs argsFromArray(const ScriptValue* v) {
  // Anything but an array yields an empty list.
  EventArgs out;
  if (ScriptKind(gValueOps->kind(v)) != ScriptKind::Array) return out;
  for (const Variant& e : gValueOps->readList(v)) {
    if (e.isIntegerKind())
      out.push_back(EventArg::integer(e.rawInt()));
    else if (e.isFloatKind())
      out.push_back(EventArg::real(e.rawFloat()));
    else if (e.type() == VarType::Bool)
      out.push_back(EventArg::boolean(e.rawInt() != 0));
    else if (e.type() == VarType::Bytes)
      out.push_back(EventArg::string(e.rawBytes()));
    else
      out.push_back(EventArg::integer(0));
  }
  return out;
}

// The one empty argument list used when event_run gets no array.
const EventArgs kNoArgs;

void eventRun(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  if (!obj) return;
  std::string spare;
  std::string_view name = c.strView(1, spare);
  // A missing third argument, or one that is not an array, runs the event with no arguments.
  if (c.argc() > 2 && ScriptKind(gValueOps->kind(c.arg(2))) == ScriptKind::Array)
    RunEvent(obj, name, argsFromArray(c.arg(2)));
  else
    RunEvent(obj, name, kNoArgs);
}

void eventArgs(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  if (!obj) return;
  TPHPScriptEventHandler* h = EventsOf(obj, c.executor, true)->HandlerFor(c.strArg(1));
  const ScriptValue* arr = c.arg(2);
  if (ScriptKind(gValueOps->kind(arr)) != ScriptKind::Array) return;
  // Replaces the extra arguments with a copy of the array; a non-array leaves the old ones in
  // place.
  h->ExtraArgs = gValueOps->copyList(arr);
}

constexpr Direct kDirect[] = {
    {DirectGroup::Events, "event_add", eventAdd, 3},   {DirectGroup::Events, "event_set", eventSet, 3},
    {DirectGroup::Events, "event_get", eventGet, 2},   {DirectGroup::Events, "event_run", eventRun, 3},
    {DirectGroup::Events, "event_args", eventArgs, 3},
};

}  // namespace

// Registers the event functions in the direct table only, with no declared entries.
extern const Family eventFamily{{}, kDirect};

}  // namespace qv::lib
