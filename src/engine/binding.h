// The engine binding as the host sees it. The binding is the one module that includes the
// engine's headers; it is opened at run time after the engine library (TPHPEngine).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/nativecall.h"
#include "engine/portablevalue.h"
#include "engine/threadcallable.h"

namespace qv {

struct BindingExecutor;  // per-executor engine state, owned by the binding

// What the binding asks of the host.
class BindingHost {
 public:
  virtual ~BindingHost() = default;
  // An engine error (not a notice), on the erring thread.
  virtual void scriptError(TpsvPHP* executor, const std::string& message, int type, const std::string& file,
                           int line) = 0;
  // An engine log message.
  virtual void logMessage(const std::string& text) = 0;
};

struct EngineStartup {
  std::string iniPath;                        // file or folder; empty: none
  std::string includePath;                    // default include_path; empty: the engine's own
  std::vector<const TPHPFunction*> declared;  // the declared-function index, in table order
  std::vector<DirectFunction> direct;
  std::vector<std::pair<std::string, int32_t>> constants;
  // Reads a published property (arguments: handle, name) for the object library's native base
  // class; null: no such class.
  DirectHandler propertyReader = nullptr;
  BindingHost* host = nullptr;
};

struct RunResult {
  std::string output;
  bool completed = true;  // false when the code ended with a fatal error or exit
};

class Binding {
 public:
  virtual ~Binding() = default;
  // Starts the engine; returns "" or an error text.
  virtual std::string startup(const EngineStartup& s) = 0;
  virtual void shutdown() = 0;
  virtual bool active() const = 0;

  // Executors. An executor belongs to the thread that creates it.
  virtual BindingExecutor* createExecutor(TpsvPHP* owner) = 0;
  virtual void destroyExecutor(BindingExecutor* e) = 0;
  // Runs code text. With `capture` what it prints is returned in the result; without, it
  // goes where the executor's uncaptured output goes (see setPassOutput).
  virtual RunResult run(BindingExecutor* e, const std::string& code, bool capture = true) = 0;
  virtual void endRequest(BindingExecutor* e) = 0;
  // Where output printed outside a capturing run goes (callbacks, a run without capture,
  // the end of the request): the process's standard output when on, nowhere when off.
  virtual void setPassOutput(BindingExecutor* e, bool on) = 0;
  // The script's command-line arguments: $argv and $argc, also in $_SERVER, in the
  // executor's request (now when it is open, else when it opens). On the executor's thread.
  virtual void setArguments(BindingExecutor* e, const std::vector<std::string>& argv) = 0;

  // Engine context of the calling thread (script threads).
  virtual void attachThread() = 0;
  virtual void detachThread() = 0;

  // Calls a callable (function name, [class or object, method], closure) with arguments on
  // the calling thread's executor. Arguments that the callee changed by reference are
  // written back into `args`. Returns false when the call could not be made.
  virtual bool call(BindingExecutor* e, const StoredValue& callable, std::vector<StoredValue>& args,
                    StoredValue* result) = 0;
  virtual StoredValue makeValue(const Variant& v) = 0;

  // Registers an automatic global in the calling thread's context: 0 or -1.
  virtual int registerAutoGlobal(const std::string& name) = 0;
  // Evaluates code text (no open tag) in the calling thread's context, as eval() does: its
  // output goes where the running code's output goes, an exception it throws reaches the
  // calling script, and a fatal error ends only this code.
  virtual bool evalCode(const std::string& code) = 0;
  // Raises an engine warning in the calling thread's context.
  virtual void warning(const std::string& text) = 0;
  virtual const ValueOps* valueOps() const = 0;

  // ---- script threads ----
  // On the creating thread: the declarations a worker replays (the creator's functions;
  // its classes and constants when asked).
  virtual std::shared_ptr<const ThreadSnapshot> captureThreadSnapshot(bool classes, bool constants) = 0;
  // A snapshot taken earlier, narrowed to the import flags as they are now (any thread).
  virtual std::shared_ptr<const ThreadSnapshot> narrowThreadSnapshot(const std::shared_ptr<const ThreadSnapshot>& s,
                                                                     bool classes, bool constants) = 0;
  // Thread-neutral copies of host-held values. Any thread may call these: the values are
  // only read. False for what cannot cross (objects, resources).
  virtual bool exportValue(const StoredValue& v, PortableValue& out) = 0;
  // False (with `why` set) for callables that cannot run elsewhere ([object, method],
  // closures bound to an object).
  virtual bool exportCallable(const StoredValue& v, ThreadCallable& out, std::string& why) = 0;
  // On a worker whose executor has its request open: registers the snapshot's constants,
  // replays its declarations and makes the callable in this context (null with an engine
  // warning when it cannot be made).
  virtual StoredValue replayForThread(const std::shared_ptr<const ThreadSnapshot>& s,
                                      const ThreadCallable& callable) = 0;
  // The same ahead of time, with no callable yet: replays the declarations into the calling
  // thread's context (fresh, or one prepared with a snapshot that `s` extends), so that a
  // later replayForThread of a snapshot that extends `s` only adds what is new. False when
  // nothing is pending.
  virtual bool prepareThread(const std::shared_ptr<const ThreadSnapshot>& s) = 0;
  // Compiling ahead: when the main thread begins compiling a large unit of code and
  // `wanted` answers true (a worker is kept ready), `compiling` is called on the main thread
  // before the compile; a snapshot taken with threadSnapshotLike from there lets a worker
  // compile that unit at the same time. Null handlers: never.
  virtual void setCompileAhead(bool (*wanted)(), void (*compiling)()) = 0;
  // On the main thread: the declarations now, with the import flags of `like`, and the unit
  // being compiled (when called from `compiling`) for a worker to compile ahead.
  virtual std::shared_ptr<const ThreadSnapshot> threadSnapshotLike(
      const std::shared_ptr<const ThreadSnapshot>& like) = 0;
  // Whether `later` holds all of `earlier` with the same import flags (any thread).
  virtual bool threadSnapshotExtends(const std::shared_ptr<const ThreadSnapshot>& earlier,
                                     const std::shared_ptr<const ThreadSnapshot>& later) = 0;
  // A value in the calling thread's context.
  virtual StoredValue importValue(const PortableValue& v) = 0;

  // Native functions called off the main thread run through `runner` on the main thread
  // (it runs the work there and returns when it is done), except those named in
  // `localNames` (lower case), which run on the calling thread. A null runner runs
  // everything on the calling thread.
  using MainThreadRunner = void (*)(void (*work)(void*), void* data);
  virtual void setMainThreadRunner(MainThreadRunner runner, std::vector<std::string> localNames) = 0;
  // True on the thread that started the engine.
  virtual bool onMainThread() const = 0;

  // Safe points. interrupt(token) makes the engine context named by the token call
  // `handler` on its own thread at its next safe point (a loop turn or a call); when the
  // handler answers true, the running code ends there as exit() ends it. A token names the
  // calling thread's context and is valid while that context lives.
  virtual void setInterruptHandler(bool (*handler)()) = 0;
  virtual void* interruptToken() = 0;
  virtual void interrupt(void* token) = 0;
};

// The binding module exports this.
extern "C" using BindingEntry = Binding * (*)();
inline constexpr const char* kBindingEntryName = "quorvale_binding";

}  // namespace qv
