// What a script thread needs to see the main script's declarations: every unit of code the
// main thread compiled that declared something (its source text), and the log of the
// functions and classes the main thread declared, in order. Workers never share the main
// context's tables; they replay these in their own context (threadreplay.cpp).
#include "engine/binding/zendbinding.h"

#include <unistd.h>

#include <string_view>
#include <unordered_map>

extern "C" {
#include "zend_observer.h"
}

namespace qv::zb {

constinit __attribute__((tls_model("initial-exec"))) thread_local bool tMainThread = false;
constinit __attribute__((tls_model("initial-exec"))) thread_local bool tQuietCompile = false;

namespace {

std::mutex gLock;
std::vector<std::shared_ptr<const ThreadUnit>> gUnits;
std::vector<ThreadDecl> gDecls;
// The kept units by the hash of their source. The same code compiled again (a string with a
// closure run in a loop, say) is kept once: one copy gives a thread all it declares, and
// what every thread start compiles stays bounded by the distinct code the program has.
std::unordered_multimap<size_t, const ThreadUnit*> gUnitIndex;
uint64_t gRecording = 0;  // bumped whenever the record starts over

// Compiling ahead: the host's handlers, and the unit the main thread is compiling.
std::atomic<bool (*)()> gAheadWanted{nullptr};
std::atomic<void (*)()> gAheadCompiling{nullptr};
std::shared_ptr<const ThreadUnit> gAhead;  // main thread only
// Smaller units compile in a worker in about the time a start takes anyway.
constexpr size_t kAheadMinBytes = 64 * 1024;

zend_op_array* (*gPrevCompileFile)(zend_file_handle*, int) = nullptr;
zend_op_array* (*gPrevCompileString)(zend_string*, const char*, zend_compile_position) = nullptr;

struct TableSizes {
  uint32_t functions, classes;
};

TableSizes sizes() { return {zend_hash_num_elements(CG(function_table)), zend_hash_num_elements(CG(class_table))}; }

// A unit is kept when compiling it declared functions or classes (including classes bound
// later at run time, which the compiler files under a run-time key), or when it holds
// nested code (closures, conditional functions).
bool declares(const TableSizes& before, const zend_op_array* op) {
  TableSizes after = sizes();
  return after.functions != before.functions || after.classes != before.classes || op->num_dynamic_func_defs;
}

// Keeps the unit; the one offered to a worker ahead (gAhead) when it is the same code, so
// that the worker finds its compile again.
void keep(const zend_op_array* op, const char* data, size_t len, zend_compile_position pos, bool file) {
  std::string_view source(data, len), filename;
  if (op->filename) filename = std::string_view(ZSTR_VAL(op->filename), ZSTR_LEN(op->filename));
  size_t hash = std::hash<std::string_view>()(source);
  std::lock_guard<std::mutex> g(gLock);
  auto [first, last] = gUnitIndex.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    const ThreadUnit* k = it->second;
    if (k->source == source && k->filename == filename && k->position == pos && k->file == file) return;
  }
  std::shared_ptr<const ThreadUnit> u = gAhead;
  if (!u || u->source != source || u->filename != filename || u->position != pos || u->file != file) {
    auto made = std::make_shared<ThreadUnit>();
    made->filename = std::string(filename);
    made->source = std::string(source);
    made->position = pos;
    made->file = file;
    u = std::move(made);
  }
  gUnitIndex.emplace(hash, u.get());
  gUnits.push_back(std::move(u));
}

// Before a large unit compiles on the main thread: offers it to the worker kept ready.
void offerAhead(const char* data, size_t len, zend_string* filename, zend_compile_position pos, bool file) {
  auto compiling = gAheadCompiling.load();
  if (len < kAheadMinBytes || !compiling) return;
  auto u = std::make_shared<ThreadUnit>();
  if (filename) u->filename = std::string(ZSTR_VAL(filename), ZSTR_LEN(filename));
  u->source = std::string(data, len);
  u->position = pos;
  u->file = file;
  gAhead = std::move(u);
  compiling();
}

bool aheadWanted() {
  auto wanted = gAheadWanted.load();
  return wanted && wanted();
}

// A file is read before its compile only when it is there to read: a failing open then
// reports once, from the compile.
void offerFileAhead(zend_file_handle* handle) {
  if (!aheadWanted()) return;
  if (handle->type == ZEND_HANDLE_FILENAME) {
    if (!handle->filename) return;
    zend_string* resolved = zend_resolve_path(handle->filename);
    if (!resolved) return;
    bool there = ZSTR_VAL(resolved)[0] == '/' && access(ZSTR_VAL(resolved), R_OK) == 0;
    zend_string_release(resolved);
    if (!there || zend_stream_open(handle) != SUCCESS) return;
  }
  char* buf = nullptr;
  size_t len = 0;
  if (zend_stream_fixup(handle, &buf, &len) != SUCCESS || !buf) return;
  // The name the compiler gives the code.
  offerAhead(buf, len, handle->opened_path ? handle->opened_path : handle->filename, ZEND_COMPILE_POSITION_AT_SHEBANG,
             true);
}

// The compile hooks run no C++ destructor across the engine's long jumps: a compile error
// is caught here and passed on once nothing of ours is alive.
zend_op_array* compileFile(zend_file_handle* handle, int type) {
  if (!tMainThread) return gPrevCompileFile(handle, type);
  offerFileAhead(handle);
  TableSizes before = sizes();
  zend_op_array* op = nullptr;
  bool failed = false;
  zend_try { op = gPrevCompileFile(handle, type); }
  zend_catch { failed = true; }
  zend_end_try();
  if (!failed && op && handle->buf && declares(before, op))
    keep(op, handle->buf, handle->len, ZEND_COMPILE_POSITION_AT_SHEBANG, true);
  gAhead.reset();
  if (failed) zend_bailout();
  return op;
}

zend_op_array* compileString(zend_string* source, const char* filename, zend_compile_position pos) {
  if (!tMainThread) return gPrevCompileString(source, filename, pos);
  if (ZSTR_LEN(source) >= kAheadMinBytes && aheadWanted()) {
    // The compiler names the code by the name as given.
    zend_string* name = zend_string_init(filename, strlen(filename), 0);
    offerAhead(ZSTR_VAL(source), ZSTR_LEN(source), name, pos, false);
    zend_string_release(name);
  }
  TableSizes before = sizes();
  zend_op_array* op = nullptr;
  bool failed = false;
  zend_try { op = gPrevCompileString(source, filename, pos); }
  zend_catch { failed = true; }
  zend_end_try();
  if (!failed && op && declares(before, op)) keep(op, ZSTR_VAL(source), ZSTR_LEN(source), pos, false);
  gAhead.reset();
  if (failed) zend_bailout();
  return op;
}

void log(bool isClass, zend_string* lcname, zend_string* file, uint32_t line) {
  if (!tMainThread || !lcname) return;
  ThreadDecl d{isClass, std::string(ZSTR_VAL(lcname), ZSTR_LEN(lcname)),
               file ? std::string(ZSTR_VAL(file), ZSTR_LEN(file)) : std::string(), line};
  std::lock_guard<std::mutex> g(gLock);
  gDecls.push_back(std::move(d));
}

void functionDeclared(zend_op_array* op, zend_string* lcname) { log(false, lcname, op->filename, op->line_start); }

void classLinked(zend_class_entry* ce, zend_string* lcname) {
  if (ce->type != ZEND_USER_CLASS || (ce->ce_flags & ZEND_ACC_ANON_CLASS)) return;
  log(true, lcname, ce->info.user.filename, ce->info.user.line_start);
}

}  // namespace

void startRecording() {
  clearRecording();
  gPrevCompileFile = zend_compile_file;
  gPrevCompileString = zend_compile_string;
  zend_compile_file = compileFile;
  zend_compile_string = compileString;
  zend_observer_function_declared_register(functionDeclared);
  zend_observer_class_linked_register(classLinked);
}

void stopRecording() {
  if (gPrevCompileFile) zend_compile_file = gPrevCompileFile;
  if (gPrevCompileString) zend_compile_string = gPrevCompileString;
  gPrevCompileFile = nullptr;
  gPrevCompileString = nullptr;
  clearRecording();
}

void clearRecording() {
  std::lock_guard<std::mutex> g(gLock);
  gUnits.clear();
  gUnitIndex.clear();
  gDecls.clear();
  ++gRecording;
}

void setCompileAhead(bool (*wanted)(), void (*compiling)()) {
  gAheadWanted = wanted;
  gAheadCompiling = compiling;
}

std::shared_ptr<const ThreadSnapshot> captureSnapshotLike(const ThreadSnapshot& like) {
  auto s = std::const_pointer_cast<ThreadSnapshot>(captureSnapshot(like.classes, like.constants));
  if (tMainThread) s->ahead = gAhead;
  return s;
}

std::shared_ptr<const ThreadSnapshot> captureSnapshot(bool classes, bool constants) {
  auto s = std::make_shared<ThreadSnapshot>();
  s->classes = classes;
  s->constants = constants;
  if (tMainThread) {
    std::lock_guard<std::mutex> g(gLock);
    s->units = gUnits;
    s->decls = gDecls;
    s->fromMain = true;
    s->recording = gRecording;
  } else if (tCurrent && tCurrent->replayed) {
    // A thread started from a thread sees what its creator was given.
    s->units = tCurrent->replayed->units;
    s->decls = tCurrent->replayed->decls;
  }
  if (constants) {
    void* p;
    ZEND_HASH_FOREACH_PTR(EG(zend_constants), p) {
      auto* c = static_cast<zend_constant*>(p);
      if ((ZEND_CONSTANT_FLAGS(c) & CONST_PERSISTENT) || ZEND_CONSTANT_MODULE_NUMBER(c) != PHP_USER_CONSTANT ||
          !c->name)
        continue;
      PortableValue v;
      if (exportZval(&c->value, v))
        s->constantValues.emplace_back(std::string(ZSTR_VAL(c->name), ZSTR_LEN(c->name)), std::move(v));
    }
    ZEND_HASH_FOREACH_END();
  }
  return s;
}

// The record only grows while it is the same one, and the main thread's constants are only
// ever added to: a later snapshot of the same record with the same flags holds all of an
// earlier one.
bool snapshotExtends(const ThreadSnapshot& earlier, const ThreadSnapshot& later) {
  if (!earlier.fromMain || !later.fromMain || earlier.recording != later.recording ||
      earlier.classes != later.classes || earlier.constants != later.constants ||
      earlier.units.size() > later.units.size() || earlier.decls.size() > later.decls.size() ||
      earlier.constantValues.size() > later.constantValues.size())
    return false;
  for (size_t i = 0; i < earlier.units.size(); ++i)
    if (earlier.units[i] != later.units[i]) return false;
  return true;
}

}  // namespace qv::zb
