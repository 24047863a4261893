// Internal state of the engine binding, shared by its files. Only the binding includes this.
#pragma once

extern "C" {
#include "php.h"
#include "php_main.h"
#include "php_ini.h"
#include "SAPI.h"
#include "zend_exceptions.h"
#include "zend_extensions.h"
#include "zend_interfaces.h"
#include "zend_closures.h"
#include "ext/standard/info.h"
#include "php_variables.h"
}

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/binding.h"

namespace qv {

struct ScriptValue {
    zval z;
    uint64_t generation;  // engine start that created it; values of an earlier start are dead
};

struct BindingExecutor {
    TpsvPHP* owner = nullptr;
    bool requestOpen = false;
    int depth = 0;
    std::string* output = nullptr;
};

namespace zb {

extern __attribute__((tls_model("initial-exec"))) thread_local BindingExecutor* tCurrent;  // executor serving this thread
extern std::atomic<uint64_t> gGeneration;       // bumped at every engine start
extern int gReservedSlot;                        // per-function slot holding our declaration
extern BindingHost* gHost;
extern std::recursive_mutex gErrorLock;

extern const ValueOps kValueOps;

// Function table registration, run from the module's start-up.
void registerFunctions(const EngineStartup& s);
void clearFunctions();

inline const ScriptValue* sv(const zval* z) { return reinterpret_cast<const ScriptValue*>(z); }
inline zval* zv(const ScriptValue* v) { return const_cast<zval*>(&v->z); }
inline zval* zv(ScriptValue* v) { return &v->z; }

// `Value` of an argument, and a declared function's result by the result table.
Variant argumentValue(const zval* z);
void writeResult(zval* rv, const Variant& v);

// Makes a stored copy owned by the host.
StoredValue store(const zval* z, bool keepObjects);

}  // namespace zb
}  // namespace qv
