// The engine binding: the "embed" server interface, engine start and shut-down, executors,
// requests, running code text, calling callables and the error hook.
#include "engine/binding/zendbinding.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <cstring>

ZEND_TSRMLS_CACHE_DEFINE()

namespace qv::zb {

constinit __attribute__((tls_model("initial-exec"))) thread_local BindingExecutor* tCurrent = nullptr;
std::atomic<uint64_t> gGeneration{0};
int gReservedSlot = 0;
BindingHost* gHost = nullptr;

namespace {

const EngineStartup* gStartup = nullptr;
bool gActive = false;
void (*gPrevErrorCb)(int, zend_string*, const uint32_t, zend_string*) = nullptr;
void (*gPrevInterrupt)(zend_execute_data*) = nullptr;
std::atomic<bool (*)()> gInterruptHandler{nullptr};

std::string firstIPv4() {
  std::string addr = "127.0.0.1";
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return addr;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    char buf[INET_ADDRSTRLEN];
    auto* in = reinterpret_cast<sockaddr_in*>(i->ifa_addr);
    if (ntohl(in->sin_addr.s_addr) >> 24 == 127) continue;
    if (inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf)) {
      addr = buf;
      break;
    }
  }
  freeifaddrs(list);
  return addr;
}

// ---- server interface --------------------------------------------------------------

// Straight to the descriptor, unbuffered, so it keeps its order with writes to php://stdout.
void writeStdout(const char* str, size_t len) {
  while (len > 0) {
    ssize_t n = ::write(STDOUT_FILENO, str, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    str += n;
    len -= size_t(n);
  }
}

size_t ubWrite(const char* str, size_t len) {
  if (!tCurrent) return len;
  if (tCurrent->output)
    tCurrent->output->append(str, len);
  else if (tCurrent->passOutput)
    writeStdout(str, len);
  return len;
}

void flush(void*) {}
int sendHeaders(sapi_headers_struct*) { return SAPI_HEADER_SENT_SUCCESSFULLY; }
char* readCookies() { return nullptr; }

void logMessage(const char* message, int) {
  if (gHost && message) gHost->logMessage(message);
}

void registerServerVariables(zval* track) {
  static const std::string ip = firstIPv4();
  php_register_variable_safe(const_cast<char*>("PHP_SELF"), "_", 1, track);
  php_register_variable_safe(const_cast<char*>("REMOTE_ADDR"), ip.c_str(), ip.size(), track);
  php_register_variable_safe(const_cast<char*>("IP_ADDRESS"), ip.c_str(), ip.size(), track);
}

// Defaults a configuration file may change.
void iniDefaults(HashTable* h) {
  auto set = [h](const char* name, const char* value) {
    zval v;
    ZVAL_NEW_STR(&v, zend_string_init(value, strlen(value), 1));
    zend_hash_str_update(h, name, strlen(name), &v);
  };
  set("display_errors", "0");
  set("log_errors", "0");
  set("html_errors", "0");
  set("short_open_tag", "1");
  set("max_execution_time", "0");
  set("output_buffering", "0");
  // The object library shipped with the host is one require away: require 'quorvale.php'.
  if (gStartup && !gStartup->includePath.empty()) set("include_path", gStartup->includePath.c_str());
}

int sapiStartup(sapi_module_struct* sm);

sapi_module_struct gSapi = {const_cast<char*>("embed"),
                            const_cast<char*>("Quorvale embedded engine"),
                            sapiStartup,
                            php_module_shutdown_wrapper,
                            nullptr,
                            nullptr,
                            ubWrite,
                            flush,
                            nullptr,
                            nullptr,
                            php_error,
                            nullptr,
                            sendHeaders,
                            nullptr,
                            nullptr,
                            readCookies,
                            registerServerVariables,
                            logMessage,
                            nullptr,
                            nullptr,
                            STANDARD_SAPI_MODULE_PROPERTIES};

// Settings the engine always has, whatever the configuration file says.
const char kIniEntries[] = "register_argc_argv=0\nimplicit_flush=1\n";

// ---- the binding's engine module ---------------------------------------------------

bool notice(int type) { return type & (E_NOTICE | E_USER_NOTICE | E_DEPRECATED | E_USER_DEPRECATED | E_STRICT); }

// A warning raised while a built-in function has the engine throw instead: the engine
// turns it into an exception, which the script may catch.
bool becomesException(int type) {
  return EG(error_handling) == EH_THROW && (type & (E_WARNING | E_CORE_WARNING | E_COMPILE_WARNING | E_USER_WARNING));
}

void errorHook(int type, zend_string* file, const uint32_t line, zend_string* message) {
  int t = type & E_ALL;
  // No lock is held here: the host may run a handler's script or wait for the main thread.
  if (gHost && !notice(t) && !becomesException(t) && !tQuietCompile) {
    gHost->scriptError(tCurrent ? tCurrent->owner : nullptr,
                       message ? std::string(ZSTR_VAL(message), ZSTR_LEN(message)) : std::string(), t,
                       file ? std::string(ZSTR_VAL(file), ZSTR_LEN(file)) : std::string(), int(line));
  }
  gPrevErrorCb(type, file, line, message);
}

void interruptHook(zend_execute_data* ex) {
  if (gPrevInterrupt) gPrevInterrupt(ex);
  auto handler = gInterruptHandler.load();
  if (handler && handler() && !EG(exception)) zend_throw_unwind_exit();
}

PHP_MINIT_FUNCTION(quorvale) {
  gReservedSlot = zend_get_resource_handle("quorvale");
  if (gReservedSlot < 0) return FAILURE;
  for (const auto& [name, value] : gStartup->constants)
    zend_register_long_constant(name.data(), name.size(), value, CONST_CS | CONST_PERSISTENT, module_number);
  registerFunctions(*gStartup);
  registerNativeObjectClass(gStartup->propertyReader);
  gPrevErrorCb = zend_error_cb;
  zend_error_cb = errorHook;
  gPrevInterrupt = zend_interrupt_function;
  zend_interrupt_function = interruptHook;
  startRecording();
  return SUCCESS;
}

PHP_MSHUTDOWN_FUNCTION(quorvale) {
  stopRecording();
  zend_interrupt_function = gPrevInterrupt;
  if (gPrevErrorCb) zend_error_cb = gPrevErrorCb;
  return SUCCESS;
}

// The main request's declarations end with it; script threads started later see the next.
PHP_RSHUTDOWN_FUNCTION(quorvale) {
  if (tMainThread) {
    clearRecording();
    clearNativeObjectCache();
  }
  return SUCCESS;
}

zend_module_entry gModule = {
    STANDARD_MODULE_HEADER,  "quorvale", nullptr, PHP_MINIT(quorvale),       PHP_MSHUTDOWN(quorvale), nullptr,
    PHP_RSHUTDOWN(quorvale), nullptr,    "1.0",   STANDARD_MODULE_PROPERTIES};

int sapiStartup(sapi_module_struct* sm) { return php_module_startup(sm, &gModule); }

// ---- running code ------------------------------------------------------------------

// STDIN, STDOUT and STDERR: streams over the process's standard descriptors.
void registerStandardStreams() {
  static const char* const names[] = {"STDIN", "STDOUT", "STDERR"};
  static const char* const paths[] = {"php://stdin", "php://stdout", "php://stderr"};
  static const char* const modes[] = {"rb", "wb", "wb"};
  for (int i = 0; i < 3; ++i) {
    php_stream* s = php_stream_open_wrapper_ex(paths[i], modes[i], 0, nullptr, nullptr);
    if (!s) continue;
    zend_constant c;
    php_stream_to_zval(s, &c.value);
    ZEND_CONSTANT_SET_FLAGS(&c, CONST_CS, 0);
    c.name = zend_string_init_interned(names[i], strlen(names[i]), 0);
    zend_register_constant(&c);
  }
}

// $argv and $argc, also in $_SERVER, from the executor's arguments.
void applyArguments(BindingExecutor* e) {
  if (e->arguments.empty()) return;
  e->argumentPointers.clear();
  for (std::string& a : e->arguments) e->argumentPointers.push_back(a.data());
  e->argumentPointers.push_back(nullptr);
  SG(request_info).argc = int(e->arguments.size());
  SG(request_info).argv = e->argumentPointers.data();
  zend_is_auto_global_str(ZEND_STRL("_SERVER"));
  php_build_argv(nullptr, &PG(http_globals)[TRACK_VARS_SERVER]);
}

bool openRequest(BindingExecutor* e) {
  if (e->requestOpen) return true;
  SG(options) |= SAPI_OPTION_NO_CHDIR;
  SG(request_info).argc = 0;
  SG(request_info).argv = nullptr;
  SG(server_context) = nullptr;
  if (php_request_startup() == FAILURE) return false;
  SG(headers_sent) = 1;
  SG(request_info).no_headers = 1;
  // The request has started: from here on errors name the function that raised them.
  PG(during_request_startup) = 0;
  e->requestOpen = true;
  registerStandardStreams();
  applyArguments(e);
  return true;
}

// What a fatal error leaves behind when it unwinds code that runs inside other code.
struct VmState {
  zend_execute_data* current;
  zend_vm_stack stack;
  zval* top;
  zval* end;
  zend_class_entry* fakeScope;
};

// This thread's engine globals, for code that reads several of them in a row.
zend_executor_globals* engineGlobals() {
#ifdef ZTS
  return TSRMG_FAST_BULK_STATIC(executor_globals_offset, zend_executor_globals*);
#else
  return &executor_globals;
#endif
}

VmState saveVm(const zend_executor_globals* eg) {
  return {eg->current_execute_data, eg->vm_stack, eg->vm_stack_top, eg->vm_stack_end, eg->fake_scope};
}

VmState saveVm() { return saveVm(engineGlobals()); }

void restoreVm(const VmState& s) {
  while (EG(vm_stack) && EG(vm_stack) != s.stack) {
    zend_vm_stack prev = EG(vm_stack)->prev;
    efree(EG(vm_stack));
    EG(vm_stack) = prev;
  }
  EG(vm_stack_top) = s.top;
  EG(vm_stack_end) = s.end;
  EG(current_execute_data) = s.current;
  EG(fake_scope) = s.fakeScope;
  if (EG(exception)) zend_clear_exception();
}

// A frame that stands for the host below the code it calls, as a fiber's bottom frame
// does: an exception the called code leaves uncaught stays in EG(exception) for the host
// to settle, instead of being rethrown into the frame below or reported at once.
zend_function gHostFunction = {ZEND_INTERNAL_FUNCTION};

void pushHostFrame(zend_execute_data& frame, zend_executor_globals* eg) {
  memset(&frame, 0, sizeof frame);
  frame.func = &gHostFunction;
  frame.prev_execute_data = eg->current_execute_data;
  eg->current_execute_data = &frame;
}

void pushHostFrame(zend_execute_data& frame) { pushHostFrame(frame, engineGlobals()); }

void popHostFrame(zend_execute_data& frame) { EG(current_execute_data) = frame.prev_execute_data; }

// Settles an exception left uncaught by the code: the script's exception handler gets it
// when one is set (an exception that handler throws is reported in its place), otherwise
// it is reported as an uncaught exception. exit() settles quietly. False when the code did
// not end normally.
bool settleException() {
  if (!EG(exception)) return true;
  if (!zend_is_unwind_exit(EG(exception)) && !zend_is_graceful_exit(EG(exception)) &&
      Z_TYPE(EG(user_exception_handler)) != IS_UNDEF) {
    zend_object* ex = EG(exception);
    EG(exception) = nullptr;
    zval handler, arg, rv;
    ZVAL_COPY(&handler, &EG(user_exception_handler));
    ZVAL_OBJ(&arg, ex);
    ZVAL_UNDEF(&rv);
    zend_execute_data frame;
    pushHostFrame(frame);
    bool called = call_user_function(nullptr, nullptr, &handler, &rv, 1, &arg) == SUCCESS;
    popHostFrame(frame);
    zval_ptr_dtor(&rv);
    zval_ptr_dtor(&handler);
    if (called || EG(exception))
      OBJ_RELEASE(ex);
    else
      EG(exception) = ex;
  }
  if (EG(exception)) zend_exception_error(EG(exception), E_ERROR);
  return false;
}

class ZendBinding final : public Binding {
 public:
  std::string startup(const EngineStartup& s) override {
    if (gActive) return "PHP engine already active";
    gStartup = &s;
    gHost = s.host;
    tMainThread = true;
    php_tsrm_startup();
    ZEND_TSRMLS_CACHE_UPDATE();
    zend_signal_startup();
    sapi_startup(&gSapi);
    iniPath_ = s.iniPath;
    gSapi.php_ini_path_override = iniPath_.empty() ? nullptr : iniPath_.data();
    gSapi.ini_defaults = iniDefaults;
    gSapi.phpinfo_as_text = 1;
    gSapi.php_ini_ignore_cwd = 1;
    gSapi.ini_entries = const_cast<char*>(kIniEntries);
    ++gGeneration;
    if (gSapi.startup(&gSapi) == FAILURE) {
      sapi_shutdown();
      tsrm_shutdown();
      return "PHP engine is not loaded";
    }
    gActive = true;
    // Script thread contexts take their heaps in 2 MB pages: a fresh heap touches thousands of
    // small pages while it compiles the application's code, and faulting each in costs more
    // than the compile. The engine reads this when a thread's context is made, so the main
    // context made above keeps small pages until a thread starts. An explicit 0 keeps them.
    setenv("USE_ZEND_ALLOC_HUGE_PAGES", "1", 0);
    return {};
  }

  void shutdown() override {
    if (!gActive) return;
    if (tCurrent) endRequest(tCurrent);
    gActive = false;
    ++gGeneration;
    zend_try { php_module_shutdown(); }
    zend_end_try();
    sapi_shutdown();
    tsrm_shutdown();
    clearFunctions();
    gSapi.ini_entries = nullptr;
    tMainThread = false;
  }

  bool active() const override { return gActive; }

  BindingExecutor* createExecutor(TpsvPHP* owner) override {
    auto* e = new BindingExecutor;
    e->owner = owner;
    tCurrent = e;
    return e;
  }

  void destroyExecutor(BindingExecutor* e) override {
    if (!e) return;
    if (gActive) endRequest(e);
    if (tCurrent == e) tCurrent = nullptr;
    delete e;
  }

  RunResult run(BindingExecutor* e, const std::string& code, bool capture) override {
    RunResult r;
    if (!gActive || !e) {
      r.completed = false;
      return r;
    }
    BindingExecutor* prevCurrent = tCurrent;
    tCurrent = e;
    if (!openRequest(e)) {
      tCurrent = prevCurrent;
      r.completed = false;
      return r;
    }
    std::string* prevOut = e->output;
    e->output = capture ? &r.output : nullptr;
    ++e->depth;
    VmState vm = saveVm();
    bool ok = false;
    zend_try {
      zend_string* src = zend_string_init(code.data(), code.size(), 0);
      zend_op_array* op = zend_compile_string(src, "-", ZEND_COMPILE_POSITION_AT_OPEN_TAG);
      zend_string_release(src);
      if (op) {
        zval rv;
        ZVAL_UNDEF(&rv);
        zend_execute(op, &rv);
        zval_ptr_dtor(&rv);
        destroy_op_array(op);
        efree_size(op, sizeof(zend_op_array));
      }
      ok = settleException() && op;
    }
    zend_catch {
      ok = false;
      restoreVm(vm);
    }
    zend_end_try();
    --e->depth;
    e->output = prevOut;
    tCurrent = prevCurrent ? prevCurrent : e;
    r.completed = ok;
    return r;
  }

  void endRequest(BindingExecutor* e) override {
    if (!e || !e->requestOpen || !gActive) return;
    BindingExecutor* prev = tCurrent;
    tCurrent = e;
    dropPendingReplay(e);
    zend_try { php_request_shutdown(nullptr); }
    zend_end_try();
    e->requestOpen = false;
    e->replayed.reset();
    tCurrent = prev == e ? e : prev;
  }

  void setPassOutput(BindingExecutor* e, bool on) override {
    if (e) e->passOutput = on;
  }

  void setArguments(BindingExecutor* e, const std::vector<std::string>& argv) override {
    if (!e) return;
    e->arguments = argv;
    if (!gActive || !e->requestOpen) return;
    if (argv.empty()) {
      SG(request_info).argc = 0;
      SG(request_info).argv = nullptr;
    }
    applyArguments(e);
  }

  void attachThread() override {
    ts_resource(0);
    ZEND_TSRMLS_CACHE_UPDATE();
  }

  void detachThread() override { ts_free_thread(); }

  // Whether z is still the value the stored one holds (same scalar, or the same string, array
  // or object): then it needs no new stored copy.
  static bool sameValue(const zval* z, const StoredValue& stored) {
    const ScriptValue* s = stored.get();
    if (!s || s->generation != gGeneration.load()) return false;
    if (Z_TYPE_P(z) != Z_TYPE(s->z)) return false;
    switch (Z_TYPE_P(z)) {
      case IS_NULL:
      case IS_TRUE:
      case IS_FALSE: return true;
      case IS_LONG: return Z_LVAL_P(z) == Z_LVAL(s->z);
      case IS_DOUBLE: return memcmp(&Z_DVAL_P(z), &Z_DVAL(s->z), sizeof(double)) == 0;
      case IS_STRING:
      case IS_ARRAY:
      case IS_OBJECT: return Z_COUNTED_P(z) == Z_COUNTED(s->z);
      default: return false;
    }
  }

  // What a call needs of a stored closure, worked out on its first call; false for any
  // other callable (a function name or an [object, method] array is looked up at each call,
  // as what it names can change).
  static bool resolveClosure(OwnedValue* v) {
    if (!v->callResolved) {
      zval* z = &v->z;
      zend_function* fn = nullptr;
      zend_class_entry* scope = nullptr;
      zend_object* object = nullptr;
      if (Z_TYPE_P(z) == IS_OBJECT && Z_OBJCE_P(z) == zend_ce_closure &&
          Z_OBJ_HANDLER_P(z, get_closure)(Z_OBJ_P(z), &scope, &fn, &object, true) == SUCCESS) {
        v->callFunction = fn;
        v->callScope = scope;
        v->callObject = object;
        for (uint32_t i = 1; i <= fn->common.num_args + 1; ++i) {
          if (ARG_SHOULD_BE_SENT_BY_REF(fn, i)) {
            v->firstByRef = i;
            break;
          }
        }
      }
      v->callResolved = true;
    }
    return v->callFunction != nullptr;
  }

  // Whether a stored closure's function can be called by callClosure: a user function that
  // is neither deprecated nor a trampoline.
  static bool plainClosure(const OwnedValue* v) {
    const zend_function* fn = v->callFunction;
    return fn->type == ZEND_USER_FUNCTION && (fn->op_array.fn_flags & ZEND_ACC_CLOSURE) &&
           !(fn->common.fn_flags & (ZEND_ACC_DEPRECATED | ZEND_ACC_CALL_VIA_TRAMPOLINE));
  }

  // Calls a stored closure's user function with plain (not by-reference, defined) arguments
  // as the engine's call of a resolved callable does: a top frame with copies of the
  // arguments, the closure held for the call, no fake scope; without the callable checks
  // and argument modes the engine's general call works through for every call.
  static bool callClosure(zend_executor_globals* eg, const OwnedValue* v, const std::vector<StoredValue>& args,
                          uint64_t generation, zval* rv) {
    ZVAL_UNDEF(rv);
    if (!eg->active) return false;
    if (eg->exception) return true;  // the engine calls nothing while an exception is pending
    zend_function* fn = v->callFunction;
    uint32_t info = ZEND_CALL_TOP_FUNCTION | ZEND_CALL_DYNAMIC;
    void* objectOrScope = v->callScope;
    if (!(fn->common.fn_flags & ZEND_ACC_STATIC) && v->callObject) {
      info |= ZEND_CALL_HAS_THIS;
      objectOrScope = v->callObject;
    }
    const uint32_t argc = uint32_t(args.size());
    zend_execute_data* frame = zend_vm_stack_push_call_frame(info, fn, argc, objectOrScope);
    // Stored values are never references or undefined (see store()): copied as they are.
    for (uint32_t i = 0; i < argc; ++i) {
      const ScriptValue* a = args[i].get();
      if (a && a->generation == generation)
        ZVAL_COPY(ZEND_CALL_ARG(frame, i + 1), &a->z);
      else
        ZVAL_NULL(ZEND_CALL_ARG(frame, i + 1));
    }
    GC_ADDREF(ZEND_CLOSURE_OBJECT(fn));
    ZEND_ADD_CALL_FLAG(frame, (fn->common.fn_flags & ZEND_ACC_FAKE_CLOSURE) ? ZEND_CALL_CLOSURE | ZEND_CALL_FAKE_CLOSURE
                                                                            : ZEND_CALL_CLOSURE);
    zend_class_entry* fakeScope = eg->fake_scope;
    eg->fake_scope = nullptr;
    uint32_t trace = eg->jit_trace_num;
    zend_init_func_execute_data(frame, &fn->op_array, rv);
    ZEND_OBSERVER_FCALL_BEGIN(frame);
    zend_execute_ex(frame);
    eg->jit_trace_num = trace;
    eg->fake_scope = fakeScope;
    zend_vm_stack_free_call_frame(frame);
    if (eg->exception) {
      zend_execute_data* below = eg->current_execute_data;
      if (!below)
        zend_throw_exception_internal(nullptr);
      else if (below->func && ZEND_USER_CODE(below->func->common.type))
        zend_rethrow_exception(below);
    }
    return true;
  }

  bool call(BindingExecutor* e, const StoredValue& callable, std::vector<StoredValue>& args,
            StoredValue* result) override {
    const uint64_t generation = gGeneration.load();
    if (!gActive || !e || !callable.get() || callable.get()->generation != generation) return false;
    BindingExecutor* prevCurrent = tCurrent;
    tCurrent = e;
    if (!e->requestOpen && !openRequest(e)) {
      tCurrent = prevCurrent;
      return false;
    }
    const size_t argc = args.size();
    // Every stored value is an OwnedValue (see store()). A closure is called as the function
    // it holds, with no callable check; when none of its parameters is by reference the
    // arguments go as plain values with nothing to write back. Plain values are the stored
    // ones lent as they are: `args` outlives the call and the engine copies what it keeps.
    auto* owned = static_cast<OwnedValue*>(const_cast<ScriptValue*>(callable.get()));
    const bool known = resolveClosure(owned);
    const bool byRef = !known || (owned->firstByRef != 0 && argc >= owned->firstByRef);
    // A plain closure gets its arguments straight from `args`; other calls stage them here.
    const bool plain = known && !byRef && plainClosure(owned);
    zval inlineParams[8];
    std::vector<zval> moreParams;
    zval* params = inlineParams;
    if (!plain && argc > std::size(inlineParams)) {
      moreParams.resize(argc);
      params = moreParams.data();
    }
    for (size_t i = 0; !plain && i < argc; ++i) {
      const ScriptValue* a = args[i].get();
      if (!byRef) {
        if (a && a->generation == generation)
          ZVAL_COPY_VALUE(&params[i], &a->z);
        else
          ZVAL_NULL(&params[i]);
        continue;
      }
      zval inner;
      ZVAL_NULL(&inner);
      if (a && a->generation == generation) ZVAL_COPY(&inner, &a->z);
      ZVAL_NEW_REF(&params[i], &inner);  // by-reference parameters can write back
    }
    zval rv;
    ZVAL_UNDEF(&rv);
    ++e->depth;
    // The engine's globals are fetched once for the whole call.
    zend_executor_globals* const eg = engineGlobals();
    const VmState vm = saveVm(eg);
    bool ok = false;
    // zend_try / zend_catch, over the globals fetched above.
    JMP_BUF* const outerBailout = eg->bailout;
    JMP_BUF bailout;
    eg->bailout = &bailout;
    if (SETJMP(bailout) == 0) {
      zend_execute_data frame;
      pushHostFrame(frame, eg);
      if (plain) {
        ok = callClosure(eg, owned, args, generation, &rv);
      } else if (known) {
        zend_fcall_info fci;
        fci.size = sizeof fci;
        ZVAL_UNDEF(&fci.function_name);
        fci.object = owned->callObject;
        fci.retval = &rv;
        fci.param_count = uint32_t(argc);
        fci.params = params;
        fci.named_params = nullptr;
        zend_fcall_info_cache fcc;
        fcc.function_handler = owned->callFunction;
        fcc.calling_scope = owned->callScope;
        fcc.called_scope = owned->callScope;
        fcc.object = owned->callObject;
        ok = zend_call_function(&fci, &fcc) == SUCCESS;
      } else {
        ok = call_user_function(nullptr, nullptr, &owned->z, &rv, uint32_t(argc), params) == SUCCESS;
      }
      eg->current_execute_data = frame.prev_execute_data;
      if (eg->exception && !settleException()) ok = false;
    } else {
      eg->bailout = outerBailout;
      ok = false;
      restoreVm(vm);
    }
    eg->bailout = outerBailout;
    --e->depth;
    if (byRef) {
      for (size_t i = 0; i < argc; ++i) {
        // What the callback wrote through its by-reference parameter comes back; a value it
        // left as it was keeps its stored copy.
        if (!sameValue(Z_REFVAL(params[i]), args[i])) args[i] = store(Z_REFVAL(params[i]), true);
        zval_ptr_dtor(&params[i]);
      }
    }
    if (result) *result = ok && Z_TYPE(rv) != IS_UNDEF ? store(&rv, true) : StoredValue();
    if (Z_REFCOUNTED(rv)) zval_ptr_dtor(&rv);
    tCurrent = prevCurrent ? prevCurrent : e;
    return ok;
  }

  StoredValue makeValue(const Variant& v) override {
    zval z;
    ZVAL_NULL(&z);
    if (v.type() == VarType::Array)
      kValueOps.setList(reinterpret_cast<ScriptValue*>(&z), v.items());
    else if (v.type() == VarType::Int64)
      ZVAL_LONG(&z, v.rawInt());
    else if (v.type() == VarType::Bytes || v.type() == VarType::Wide)
      ZVAL_STRINGL(&z, v.rawBytes().data(), v.rawBytes().size());
    else
      kValueOps.setVariant(reinterpret_cast<ScriptValue*>(&z), v);
    StoredValue s = store(&z, true);
    zval_ptr_dtor(&z);
    return s;
  }

  int registerAutoGlobal(const std::string& name) override {
    if (!gActive) return -1;
    zend_string* n = zend_string_init_interned(name.data(), name.size(), 1);
    return zend_register_auto_global(n, false, nullptr) == SUCCESS ? 0 : -1;
  }

  bool evalCode(const std::string& code) override {
    if (!gActive || !tCurrent || !tCurrent->requestOpen) return false;
    VmState vm = saveVm();
    bool ok = false;
    zend_try {
      // An exception the code throws goes on to the calling script, as with eval().
      ok = zend_eval_stringl(code.data(), code.size(), nullptr, "") == SUCCESS && !EG(exception);
    }
    zend_catch {
      ok = false;
      restoreVm(vm);
    }
    zend_end_try();
    return ok;
  }

  void warning(const std::string& text) override { zend_error(E_WARNING, "%s", text.c_str()); }

  const ValueOps* valueOps() const override { return &kValueOps; }

  std::shared_ptr<const ThreadSnapshot> captureThreadSnapshot(bool classes, bool constants) override {
    if (!gActive) return nullptr;
    return captureSnapshot(classes, constants);
  }

  std::shared_ptr<const ThreadSnapshot> narrowThreadSnapshot(const std::shared_ptr<const ThreadSnapshot>& s,
                                                             bool classes, bool constants) override {
    if (!s) return nullptr;
    auto n = std::make_shared<ThreadSnapshot>(*s);
    n->classes = s->classes && classes;
    n->constants = s->constants && constants;
    if (!n->constants) n->constantValues.clear();
    return n;
  }

  bool exportValue(const StoredValue& v, PortableValue& out) override {
    out = PortableValue();
    if (!v.get() || v.get()->generation != gGeneration.load()) return true;
    return exportZval(&v.get()->z, out);
  }

  bool exportCallable(const StoredValue& v, ThreadCallable& out, std::string& why) override {
    if (!v.get() || v.get()->generation != gGeneration.load()) {
      why = "no callback";
      return false;
    }
    return zb::exportCallable(&v.get()->z, out, why);
  }

  StoredValue replayForThread(const std::shared_ptr<const ThreadSnapshot>& s, const ThreadCallable& callable) override {
    if (!gActive || !s || !tCurrent || !openRequest(tCurrent)) return StoredValue();
    if (tCurrent->replayed && !(tCurrent->pendingReplay && snapshotExtends(*tCurrent->replayed, *s))) {
      zend_error(E_WARNING, "Script thread: this context already holds other declarations");
      return StoredValue();
    }
    StoredValue out = replay(tCurrent, *s, &callable);
    tCurrent->replayed = s;
    return out;
  }

  bool prepareThread(const std::shared_ptr<const ThreadSnapshot>& s) override {
    if (!gActive || !s || !tCurrent || !openRequest(tCurrent)) return false;
    if (tCurrent->replayed && !(tCurrent->pendingReplay && snapshotExtends(*tCurrent->replayed, *s))) return false;
    replay(tCurrent, *s, nullptr);
    tCurrent->replayed = s;
    return tCurrent->pendingReplay != nullptr;
  }

  void setCompileAhead(bool (*wanted)(), void (*compiling)()) override { zb::setCompileAhead(wanted, compiling); }

  std::shared_ptr<const ThreadSnapshot> threadSnapshotLike(const std::shared_ptr<const ThreadSnapshot>& like) override {
    if (!gActive || !like) return nullptr;
    return captureSnapshotLike(*like);
  }

  bool threadSnapshotExtends(const std::shared_ptr<const ThreadSnapshot>& earlier,
                             const std::shared_ptr<const ThreadSnapshot>& later) override {
    return earlier && later && snapshotExtends(*earlier, *later);
  }

  StoredValue importValue(const PortableValue& v) override {
    zval z;
    importZval(&z, v);
    StoredValue s = store(&z, true);
    zval_ptr_dtor(&z);
    return s;
  }

  void setMainThreadRunner(MainThreadRunner runner, std::vector<std::string> localNames) override {
    gRunner = runner;
    gLocalNames.clear();
    for (std::string& n : localNames) {
      for (char& c : n) c = char(tolower(static_cast<unsigned char>(c)));
      gLocalNames.insert(std::move(n));
    }
  }

  bool onMainThread() const override { return tMainThread; }

  void setInterruptHandler(bool (*handler)()) override { gInterruptHandler = handler; }
  void* interruptToken() override { return gActive ? &EG(vm_interrupt) : nullptr; }
  void interrupt(void* token) override {
    if (token) zend_atomic_bool_store(static_cast<zend_atomic_bool*>(token), true);
  }

 private:
  std::string iniPath_;
};

}  // namespace
}  // namespace qv::zb

extern "C" __attribute__((visibility("default"))) qv::Binding* quorvale_binding() {
  static qv::zb::ZendBinding binding;
  return &binding;
}
