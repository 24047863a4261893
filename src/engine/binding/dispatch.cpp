// The engine entries of native functions: one dispatcher for every declared function and one
// trampoline for every direct function. Each function's declaration rides in a reserved slot
// of its engine function record, so a call needs no name lookup.
#include "engine/binding/zendbinding.h"

#include <new>

namespace qv::zb {

Binding::MainThreadRunner gRunner = nullptr;
std::unordered_set<std::string> gLocalNames;

namespace {

ZEND_BEGIN_ARG_INFO_EX(arginfo_any, 0, 0, 0)
ZEND_ARG_VARIADIC_INFO(0, args)
ZEND_END_ARG_INFO()

std::vector<std::string> gNames;                          // storage for the registered names
std::vector<std::pair<std::string, const void*>> gSlots;  // lower-cased name, declaration

bool kindAccepted(ParamType t, const zval* z) {
  ZVAL_DEREF(z);
  uint8_t k = Z_TYPE_P(z);
  if (k == IS_NULL || k == IS_UNDEF || t == ParamType::tpUnknown) return true;
  switch (t) {
    case ParamType::tpString: return k == IS_STRING;
    case ParamType::tpInteger: return k == IS_LONG || k == IS_TRUE || k == IS_FALSE || k == IS_RESOURCE;
    case ParamType::tpFloat: return k == IS_LONG || k == IS_DOUBLE;
    case ParamType::tpBoolean: return k == IS_TRUE || k == IS_FALSE;
    case ParamType::tpArray: return k == IS_ARRAY;
    default: return true;
  }
}

void wrongCount() { zend_error(E_WARNING, "Wrong parameter count for %s()", get_active_function_name()); }

constexpr int kInlineParams = 12;

// Runs a declared function's handler over checked arguments.
void runDeclared(const TPHPFunction* decl, zval* args, uint32_t argc, zval* return_value, TpsvPHP* executor) {
  alignas(FunctionParam) unsigned char inlineBuf[kInlineParams * sizeof(FunctionParam)];
  FunctionParam* params = argc <= kInlineParams
                              ? reinterpret_cast<FunctionParam*>(inlineBuf)
                              : static_cast<FunctionParam*>(::operator new(argc * sizeof(FunctionParam)));
  uint32_t built = 0;
  ResultWriter writer(reinterpret_cast<ScriptValue*>(return_value));
  try {
    for (; built < argc; ++built) new (&params[built]) FunctionParam(sv(&args[built]));
    DeclaredCall call{params, int(argc), Variant(), writer, executor};
    decl->handler(call);
    if (!writer.written()) writeResult(return_value, call.result);  // the slot is still null
  } catch (...) {
    zval_ptr_dtor(return_value);
    ZVAL_NULL(return_value);
  }
  for (uint32_t i = 0; i < built; ++i) params[i].~FunctionParam();
  if (argc > kInlineParams) ::operator delete(params);
}

[[gnu::always_inline]] inline void runDirect(const DirectFunction* fn, zval* argv, int argc, zval* return_value,
                                             TpsvPHP* executor) {
  ScriptValue* inlineArgs[kInlineParams];
  std::vector<ScriptValue*> more;
  ScriptValue** args = inlineArgs;
  if (argc > kInlineParams) {
    more.resize(argc);
    args = more.data();
  }
  for (int i = 0; i < argc; ++i) args[i] = reinterpret_cast<ScriptValue*>(&argv[i]);
  DirectCall call(args, argc, reinterpret_cast<ScriptValue*>(return_value), executor);
  try {
    fn->handler(call);
  } catch (...) {
    zval_ptr_dtor(return_value);
    ZVAL_NULL(return_value);
  }
}

// ---- calls made off the main thread ------------------------------------------------
// Toolkit objects belong to the main thread, so a native function called by a script thread
// runs there, while the calling thread waits, unless it is known to be safe where it is.
// Arguments and result cross as thread-neutral copies, each side building its own values.

struct OffMainCall {
  const TPHPFunction* declared = nullptr;
  const DirectFunction* direct = nullptr;
  std::vector<PortableValue> args;
  PortableValue result;
};

void runOnMain(void* data) {
  auto* job = static_cast<OffMainCall*>(data);
  auto* argv = static_cast<zval*>(ecalloc(job->args.size() + 1, sizeof(zval)));
  for (size_t i = 0; i < job->args.size(); ++i) importZval(&argv[i], job->args[i]);
  zval rv;
  ZVAL_NULL(&rv);
  TpsvPHP* executor = tCurrent ? tCurrent->owner : nullptr;
  zend_try {
    if (job->declared)
      runDeclared(job->declared, argv, uint32_t(job->args.size()), &rv, executor);
    else
      runDirect(job->direct, argv, int(job->args.size()), &rv, executor);
  }
  zend_end_try();
  if (!exportZval(&rv, job->result)) job->result = PortableValue();
  zval_ptr_dtor(&rv);
  for (size_t i = 0; i < job->args.size(); ++i) zval_ptr_dtor(&argv[i]);
  efree(argv);
}

bool offMain(zend_execute_data* execute_data) {
  if (!gRunner || tMainThread) return false;
  zend_string* name = execute_data->func->common.function_name;
  std::string lc(ZSTR_VAL(name), ZSTR_LEN(name));
  for (char& c : lc) c = char(tolower(static_cast<unsigned char>(c)));
  return !gLocalNames.count(lc);
}

// Objects (closures too) and resources cannot cross: such a call is refused with a warning
// rather than made with a different argument.
void marshal(OffMainCall& job, zend_execute_data* execute_data, zval* return_value) {
  uint32_t argc = ZEND_NUM_ARGS();
  job.args.resize(argc);
  for (uint32_t i = 0; i < argc; ++i) {
    if (exportZval(ZEND_CALL_ARG(execute_data, i + 1), job.args[i])) continue;
    zend_error(E_WARNING, "%s(): argument %u cannot be passed from a script thread to the main thread",
               ZSTR_VAL(execute_data->func->common.function_name), i + 1);
    return;
  }
  gRunner(runOnMain, &job);
  zval_ptr_dtor(return_value);
  importZval(return_value, job.result);
}

ZEND_NAMED_FUNCTION(declaredDispatch) {
  BindingExecutor* ex = tCurrent;
  if (!ex) return;
  auto* decl = static_cast<const TPHPFunction*>(execute_data->func->internal_function.reserved[gReservedSlot]);
  if (!decl || !decl->handler) return;
  uint32_t argc = ZEND_NUM_ARGS();
  if (argc != decl->params.size()) {
    wrongCount();
    return;
  }
  for (uint32_t i = 0; i < argc; ++i) {
    if (!kindAccepted(decl->params[i], ZEND_CALL_ARG(execute_data, i + 1))) {
      zend_error(E_WARNING, "Wrong parameter type for %s()", ZSTR_VAL(execute_data->func->common.function_name));
      return;
    }
  }
  if (offMain(execute_data)) {
    OffMainCall job;
    job.declared = decl;
    marshal(job, execute_data, return_value);
    return;
  }
  runDeclared(decl, ZEND_CALL_ARG(execute_data, 1), argc, return_value, ex->owner);
}

ZEND_NAMED_FUNCTION(directDispatch) {
  auto* fn = static_cast<const DirectFunction*>(execute_data->func->internal_function.reserved[gReservedSlot]);
  if (!fn) return;
  int argc = int(ZEND_NUM_ARGS());
  if (argc < fn->minArgs) {
    wrongCount();
    return;
  }
  if (offMain(execute_data)) {
    OffMainCall job;
    job.direct = fn;
    marshal(job, execute_data, return_value);
    return;
  }
  runDirect(fn, ZEND_CALL_ARG(execute_data, 1), argc, return_value, tCurrent ? tCurrent->owner : nullptr);
}

bool registerOne(const std::string& name, zif_handler handler, const void* decl) {
  std::string lc = name;
  for (char& c : lc) c = char(tolower(static_cast<unsigned char>(c)));
  // A name the engine already has (one of its own functions) is left to the engine.
  if (zend_hash_str_exists(CG(function_table), lc.data(), lc.size())) return false;
  gNames.push_back(name);
  zend_function_entry entry[2] = {};
  entry[0].fname = gNames.back().c_str();
  entry[0].handler = handler;
  entry[0].arg_info = arginfo_any;
  entry[0].num_args = uint32_t(sizeof(arginfo_any) / sizeof(zend_internal_arg_info) - 1);
  if (zend_register_functions(nullptr, entry, nullptr, MODULE_PERSISTENT) != SUCCESS) return false;
  auto* f = static_cast<zend_function*>(zend_hash_str_find_ptr(CG(function_table), lc.data(), lc.size()));
  if (!f) return false;
  f->internal_function.reserved[gReservedSlot] = const_cast<void*>(decl);
  return true;
}

}  // namespace

void registerFunctions(const EngineStartup& s) {
  gNames.clear();
  gNames.reserve(s.declared.size() + s.direct.size());
  for (const TPHPFunction* f : s.declared) registerOne(f->name, declaredDispatch, f);
  for (const DirectFunction& d : s.direct) registerOne(d.name, directDispatch, &d);
}

void clearFunctions() {
  gNames.clear();
  gSlots.clear();
}

}  // namespace qv::zb
