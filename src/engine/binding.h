// The engine binding as the host sees it. The binding is the one module that includes the
// engine's headers; it is opened at run time after the engine library (TPHPEngine).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nativecall.h"

namespace qv {

struct BindingExecutor;  // per-executor engine state, owned by the binding

// What the binding asks of the host.
class BindingHost {
public:
    virtual ~BindingHost() = default;
    // An engine error (not a notice), on the erring thread.
    virtual void scriptError(TpsvPHP* executor, const std::string& message, int type,
                             const std::string& file, int line) = 0;
    // An engine log message.
    virtual void logMessage(const std::string& text) = 0;
};

struct EngineStartup {
    std::string iniPath;  // file or folder; empty: none
    std::vector<const TPHPFunction*> declared;  // the declared-function index, in table order
    std::vector<DirectFunction> direct;
    std::vector<std::pair<std::string, int32_t>> constants;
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
    virtual RunResult run(BindingExecutor* e, const std::string& code) = 0;
    virtual void endRequest(BindingExecutor* e) = 0;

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
    // Raises an engine warning in the calling thread's context.
    virtual void warning(const std::string& text) = 0;
    virtual const ValueOps* valueOps() const = 0;
};

// The binding module exports this.
extern "C" using BindingEntry = Binding* (*)();
inline constexpr const char* kBindingEntryName = "quorvale_binding";

}  // namespace qv
