// The event registry: for every object with bindings, its binding records by event name,
// and the firing of a record's script callbacks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nativecall.h"
#include "events/eventargs.h"

namespace qv {
class TComponent;
class TObject;
class TpsvPHP;
}  // namespace qv

namespace qv::events {

// One event name of one object: its bound callbacks and the extra arguments of event_args.
class TPHPScriptEventHandler {
 public:
  TPHPScriptEventHandler(TObject* owner, TpsvPHP* context) : Owner(owner), Context(context) {}
  ~TPHPScriptEventHandler() { Clear(); }

  TObject* Owner;
  TpsvPHP* Context;
  std::vector<StoredValue> Callbacks;
  std::vector<StoredValue> ExtraArgs;
  bool InThread = false;

  void Clear() { Callbacks.clear(); }
};

// The values left in the argument array by one firing; index 0 is the sender.
class Firing {
 public:
  explicit Firing(std::vector<StoredValue> args) : args_(std::move(args)) {}
  Firing(Firing&&) noexcept = default;
  Firing& operator=(Firing&&) = delete;
  ~Firing();  // the array's storage serves the next firing
  bool readBool(size_t i) const;
  int64_t readInt(size_t i) const;
  TObject* readObject(size_t i) const;
  std::string readChar(size_t i) const;  // first character (UTF-8), "" for character 0
  std::string readString(size_t i) const;
  size_t size() const { return args_.size(); }

 private:
  std::vector<StoredValue> args_;
};

// The collection of one object's binding records.
class TPHPScriptEvents {
 public:
  TPHPScriptEvents(TObject* owner, TpsvPHP* context);
  TObject* Owner;
  TComponent* Component;  // the owner when it is a component, else null
  TpsvPHP* Context;
  // Each record under its name lower-cased and as first spelled.
  struct Named {
    std::string lower;
    std::string spelling;
    std::unique_ptr<TPHPScriptEventHandler> handler;
  };
  std::vector<Named> Handlers;
  // The owner's handle, kept while no handles are lost (bridge::handleLossCount), and as a
  // script value, made on the first firing of each engine start.
  int64_t SenderHandle = 0;
  uint64_t SenderLosses = 0;
  uint64_t SenderStart = 0;
  StoredValue SenderValue;

  // The record for a name (without regard to case), created when missing.
  TPHPScriptEventHandler* HandlerFor(std::string_view name);
  TPHPScriptEventHandler* Find(std::string_view name) const;
};

// The object's collection; created with the given context when asked and missing.
TPHPScriptEvents* EventsOf(TObject* obj, TpsvPHP* context, bool create);
// Frees the object's collection and its registry entry.
void RemoveEvents(TObject* obj);

// Fires the callbacks bound to the event; empty when the object has no record of that name.
// Each firing has its own argument array, so nested firings and callbacks that change
// their own record are safe.
std::optional<Firing> FireEvent(TObject* sender, std::string_view name, const EventArgs& args);
// The same when nothing is read back from the firing: true when the record exists.
bool RunEvent(TObject* sender, std::string_view name, const EventArgs& args);
void FireNotify(TObject* sender, std::string_view name);

// Shift-state text: "ssShift,ssAlt," … for the bits 0 to 6.
std::string ShiftText(uint32_t shift);

// How a callback in thread mode is called (installed by the script threads).
using ThreadCall = bool (*)(TPHPScriptEventHandler& record, const StoredValue& callback,
                            std::vector<StoredValue>& args);
void setThreadCall(ThreadCall call);

}  // namespace qv::events
