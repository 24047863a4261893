// Internal state of the engine binding, shared by its files. Only the binding includes this.
#pragma once

extern "C" {
#include "SAPI.h"
#include "ext/standard/info.h"
#include "php.h"
#include "php_ini.h"
#include "php_main.h"
#include "php_variables.h"
#include "zend_closures.h"
#include "zend_exceptions.h"
#include "zend_extensions.h"
#include "zend_interfaces.h"
#include "zend_observer.h"
}

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/binding.h"

namespace qv {

struct ScriptValue {
  zval z;
  uint64_t generation;  // engine start that created it; values of an earlier start are dead
};

namespace zb {
extern std::atomic<uint64_t> gGeneration;  // bumped at every engine start
}

// A stored value and its share count in one allocation. A stored closure also keeps what a
// call needs of it, worked out on its first call: a closure's function, scope and bound
// object never change, and the stored copy holds the closure for as long as it lives.
struct OwnedValue : ScriptValue {
  OwnedValue() { generation = zb::gGeneration.load(); }
  ~OwnedValue() {
    // A value of an earlier engine start lives in memory that is gone already.
    if (generation == zb::gGeneration.load()) zval_ptr_dtor(&z);
  }
  bool callResolved = false;  // the fields below are set
  zend_function* callFunction = nullptr;
  zend_class_entry* callScope = nullptr;
  zend_object* callObject = nullptr;
  uint32_t firstByRef = 0;  // number of the first by-reference parameter, 0 for none
};

// One unit of code compiled on the main thread that declared something: a worker compiles
// it again (never runs it) to get its own copies of the declarations.
struct ThreadUnit {
  std::string filename;
  std::string source;
  zend_compile_position position;
  bool file;  // an included file (its path joins the worker's included files)
};

// One declaration the main thread made, in the order it made them.
struct ThreadDecl {
  bool isClass;
  std::string lcname;
  std::string file;
  uint32_t line;
};

}  // namespace qv

struct qv::ThreadSnapshot {
  std::vector<std::shared_ptr<const ThreadUnit>> units;
  std::vector<ThreadDecl> decls;
  bool classes = false;
  bool constants = false;
  std::vector<std::pair<std::string, PortableValue>> constantValues;
  // A unit the main thread was compiling when this was taken: a worker may compile it ahead,
  // and uses that compile when a later snapshot holds the unit. No part of `extends`.
  std::shared_ptr<const ThreadUnit> ahead;
  // Taken on the main thread while its recording was this one: the units, declarations and
  // constants of a later such snapshot only add to these.
  bool fromMain = false;
  uint64_t recording = 0;
};

namespace qv {

struct BindingExecutor {
  TpsvPHP* owner = nullptr;
  bool requestOpen = false;
  int depth = 0;
  std::string* output = nullptr;       // where printed output goes; null: see passOutput
  bool passOutput = false;             // uncaptured output goes to the process's standard output
  std::vector<std::string> arguments;  // $argv of the script; empty: none given
  std::vector<char*> argumentPointers;
  std::shared_ptr<const ThreadSnapshot> replayed;  // a worker's: what its request replayed
  void* pendingReplay = nullptr;                   // a replay made ahead of its callable (threadreplay.cpp)
};

namespace zb {

// Constant-initialised, so that other files read them without a thread-local init check.
extern constinit
    __attribute__((tls_model("initial-exec"))) thread_local BindingExecutor* tCurrent;  // executor serving this thread
extern int gReservedSlot;  // per-function slot holding our declaration
extern BindingHost* gHost;

extern const ValueOps kValueOps;

// Function table registration, run from the module's start-up.
void registerFunctions(const EngineStartup& s);
void clearFunctions();
// The object library's native base class (nativeobject.cpp).
void registerNativeObjectClass(DirectHandler reader);
void clearNativeObjectCache();

inline const ScriptValue* sv(const zval* z) { return reinterpret_cast<const ScriptValue*>(z); }
inline zval* zv(const ScriptValue* v) { return const_cast<zval*>(&v->z); }
inline zval* zv(ScriptValue* v) { return &v->z; }

// `Value` of an argument, and a declared function's result by the result table.
Variant argumentValue(const zval* z);
void writeResult(zval* rv, const Variant& v);

// Makes a stored copy owned by the host.
StoredValue store(const zval* z, bool keepObjects);

// ---- script threads (threadrecorder.cpp, threadreplay.cpp, portable.cpp) ----
extern constinit
    __attribute__((tls_model("initial-exec"))) thread_local bool tMainThread;  // the thread that started the engine

// Records compiled units and declarations made on the main thread (module start/stop).
void startRecording();
void stopRecording();
void clearRecording();  // the main request ended: its declarations are gone
std::shared_ptr<const ThreadSnapshot> captureSnapshot(bool classes, bool constants);
// Compiling ahead (see Binding::setCompileAhead): the host's handlers, and the snapshot
// taken from `compiling` (main thread).
void setCompileAhead(bool (*wanted)(), void (*compiling)());
std::shared_ptr<const ThreadSnapshot> captureSnapshotLike(const ThreadSnapshot& like);
// Set while a worker compiles ahead: its engine errors are not reported (the main thread's
// compile of the same code reports them).
extern constinit __attribute__((tls_model("initial-exec"))) thread_local bool tQuietCompile;

bool exportZval(const zval* z, PortableValue& out);
void importZval(zval* z, const PortableValue& v);
bool exportCallable(const zval* z, ThreadCallable& out, std::string& why);
// Replays `s` into the context of `e`. With a callable, makes it there and ends the replay;
// without one, keeps the replay pending, and a later replay of a snapshot that extends `s`
// only adds what is new.
StoredValue replay(BindingExecutor* e, const ThreadSnapshot& s, const ThreadCallable* callable);
bool snapshotExtends(const ThreadSnapshot& earlier, const ThreadSnapshot& later);
// The executor's request ends: a pending replay goes.
void dropPendingReplay(BindingExecutor* e);

// Native functions called off the main thread (dispatch.cpp).
extern Binding::MainThreadRunner gRunner;
extern std::unordered_set<std::string> gLocalNames;

}  // namespace zb
}  // namespace qv
