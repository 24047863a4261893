// A worker's own copies of the main script's declarations. The worker compiles each recorded
// unit again in its own context (the compiler declares the top-level functions and, when
// classes are imported, the classes it can bind early), then binds in the main thread's order
// whatever the main thread declared at run time. Top-level code is never run. A worker kept
// ready may compile a unit ahead, while the main thread compiles it, and use that compile
// once a snapshot holds the unit.
#include "engine/binding/zendbinding.h"

#include <functional>

namespace qv::zb {
namespace {

bool sameFile(const zend_string* a, const std::string& b) {
  return a && ZSTR_LEN(a) == b.size() && memcmp(ZSTR_VAL(a), b.data(), b.size()) == 0;
}

// Everything the replay keeps while the engine may jump out of it; lives on the heap so that
// nothing on the stack changes between the engine's jump points.
struct Replay {
  std::vector<zend_op_array*> units;
  size_t compiled = 0;               // how many of the snapshot's units were compiled
  std::vector<zend_op_array*> code;  // every piece of user code of this context, once
  bool indexed = false;
  zval result;
  // A unit compiled ahead, before a snapshot held it, and whether compiling it declared
  // something. Declarations the main thread did not keep spoil the replay.
  std::shared_ptr<const ThreadUnit> aheadUnit;
  zend_op_array* aheadCode = nullptr;
  bool aheadDeclared = false;
  bool spoiled = false;
};

struct TableSizes {
  uint32_t functions, classes;
};

TableSizes sizes() { return {zend_hash_num_elements(EG(function_table)), zend_hash_num_elements(EG(class_table))}; }

// A unit compiled ahead that no snapshot held where it was due goes with the units.
void dropAhead(Replay& r) {
  if (!r.aheadUnit) return;
  if (r.aheadCode) r.units.push_back(r.aheadCode);
  if (r.aheadDeclared) r.spoiled = true;
  r.aheadUnit.reset();
  r.aheadCode = nullptr;
  r.aheadDeclared = false;
}

// The units go, as after an include (functions and closures hold their own references).
void destroyUnits(Replay& r) {
  dropAhead(r);
  for (zend_op_array* op : r.units) {
    destroy_op_array(op);
    efree_size(op, sizeof(zend_op_array));
  }
  r.units.clear();
}

void collect(Replay& r, zend_op_array* op, std::unordered_set<const zend_op_array*>& seen) {
  if (!op || !seen.insert(op).second) return;
  r.code.push_back(op);
  for (uint32_t i = 0; i < op->num_dynamic_func_defs; ++i) collect(r, op->dynamic_func_defs[i], seen);
}

// Units, user functions and the methods of user classes (also those not bound yet).
void index(Replay& r) {
  if (r.indexed) return;
  r.indexed = true;
  std::unordered_set<const zend_op_array*> seen;
  for (zend_op_array* u : r.units) collect(r, u, seen);
  void* p;
  ZEND_HASH_FOREACH_PTR(EG(function_table), p) {
    auto* f = static_cast<zend_function*>(p);
    if (f->type == ZEND_USER_FUNCTION) collect(r, &f->op_array, seen);
  }
  ZEND_HASH_FOREACH_END();
  void* q;
  ZEND_HASH_FOREACH_PTR(EG(class_table), q) {
    auto* ce = static_cast<zend_class_entry*>(q);
    if (ce->type != ZEND_USER_CLASS) continue;
    ZEND_HASH_FOREACH_PTR(&ce->function_table, p) {
      auto* f = static_cast<zend_function*>(p);
      if (f->type == ZEND_USER_FUNCTION && f->common.scope == ce) collect(r, &f->op_array, seen);
    }
    ZEND_HASH_FOREACH_END();
  }
  ZEND_HASH_FOREACH_END();
}

void bindFunction(Replay& r, const ThreadDecl& d) {
  index(r);
  for (zend_op_array* op : r.code) {
    for (uint32_t i = 0; i < op->last; ++i) {
      const zend_op* opline = &op->opcodes[i];
      if (opline->opcode != ZEND_DECLARE_FUNCTION) continue;
      zval* lcname = RT_CONSTANT(opline, opline->op1);
      if (Z_STRLEN_P(lcname) != d.lcname.size() || memcmp(Z_STRVAL_P(lcname), d.lcname.data(), d.lcname.size()))
        continue;
      zend_op_array* def = op->dynamic_func_defs[opline->op2.num];
      if (def->line_start != d.line || !sameFile(def->filename, d.file)) continue;
      do_bind_function(reinterpret_cast<zend_function*>(def), lcname);
      return;
    }
  }
}

// A class the compiler filed under a run-time key: "\0" + name + file + line + counter.
void bindClass(const ThreadDecl& d) {
  zval* slot = nullptr;
  zend_string* key;
  zval* zv;
  ZEND_HASH_FOREACH_STR_KEY_VAL(EG(class_table), key, zv) {
    if (!key || ZSTR_LEN(key) <= d.lcname.size() || ZSTR_VAL(key)[0] != '\0' ||
        memcmp(ZSTR_VAL(key) + 1, d.lcname.data(), d.lcname.size()))
      continue;
    zend_class_entry* ce = static_cast<zend_class_entry*>(Z_PTR_P(zv));
    if (ce->type == ZEND_USER_CLASS && ce->info.user.line_start == d.line && sameFile(ce->info.user.filename, d.file)) {
      slot = zv;
      break;
    }
  }
  ZEND_HASH_FOREACH_END();
  if (!slot) return;
  zend_class_entry* ce = static_cast<zend_class_entry*>(Z_PTR_P(slot));
  zval names[2];  // the name and, after it, the run-time key (as the compiler lays them out)
  ZVAL_STR(&names[0], zend_string_init(d.lcname.data(), d.lcname.size(), 0));
  ZVAL_STR_COPY(&names[1], reinterpret_cast<Bucket*>(slot)->key);
  zend_string* parent = ce->parent_name ? zend_string_tolower(ce->parent_name) : nullptr;
  zend_bind_class_in_slot(slot, &names[0], parent);
  if (EG(exception)) zend_clear_exception();
  if (parent) zend_string_release(parent);
  zval_ptr_dtor(&names[0]);
  zval_ptr_dtor(&names[1]);
}

// A closure is found by its file and lines. The opcode count only tells apart several closures
// on the same lines: constants the thread knows at compile time and the main script did not
// (or the other way round) change that count for the same source.
zend_op_array* findClosure(Replay& r, const ThreadCallable& c) {
  index(r);
  zend_op_array* first = nullptr;
  int matches = 0;
  for (zend_op_array* op : r.code) {
    if (!(op->fn_flags & ZEND_ACC_CLOSURE) || op->line_start != c.lineStart || op->line_end != c.lineEnd ||
        !sameFile(op->filename, c.file))
      continue;
    if (op->last == c.opcodes) return op;
    if (!first) first = op;
    ++matches;
  }
  return matches == 1 ? first : nullptr;
}

void registerConstants(const ThreadSnapshot& s) {
  for (const auto& [name, value] : s.constantValues) {
    if (zend_hash_str_exists(EG(zend_constants), name.data(), name.size())) continue;
    zend_constant c;
    importZval(&c.value, value);
    ZEND_CONSTANT_SET_FLAGS(&c, CONST_CS, PHP_USER_CONSTANT);
    c.name = zend_string_init(name.data(), name.size(), 0);
    zend_register_constant(&c);
  }
}

void compileUnits(Replay& r, const ThreadSnapshot& s) {
  for (size_t i = r.compiled; i < s.units.size(); ++i) {
    const auto& u = s.units[i];
    r.compiled = i + 1;
    zend_op_array* op;
    if (r.aheadUnit == u) {
      op = r.aheadCode;
      r.aheadUnit.reset();
      r.aheadCode = nullptr;
      r.aheadDeclared = false;
    } else {
      dropAhead(r);
      zend_string* src = zend_string_init(u->source.data(), u->source.size(), 0);
      op = zend_compile_string(src, u->filename.c_str(), u->position);
      zend_string_release(src);
    }
    if (op) r.units.push_back(op);
    if (u->file) zend_hash_str_add_empty_element(&EG(included_files), u->filename.data(), u->filename.size());
  }
}

// Compiles the unit the main thread is compiling now, with its errors unreported: that
// compile reports them. A unit that does not compile leaves nothing behind.
void compileAhead(Replay& r, const std::shared_ptr<const ThreadUnit>& u) {
  if (r.aheadUnit == u) return;
  dropAhead(r);
  TableSizes before = sizes();
  int reporting = EG(error_reporting);
  EG(error_reporting) = 0;
  tQuietCompile = true;
  zend_op_array* op = nullptr;
  bool failed = false;
  zend_try {
    zend_string* src = zend_string_init(u->source.data(), u->source.size(), 0);
    op = zend_compile_string(src, u->filename.c_str(), u->position);
    zend_string_release(src);
  }
  zend_catch { failed = true; }
  zend_end_try();
  tQuietCompile = false;
  EG(error_reporting) = reporting;
  if (EG(exception)) zend_clear_exception();
  if (failed) zend_bailout();
  TableSizes after = sizes();
  r.aheadUnit = u;
  r.aheadCode = op;
  r.aheadDeclared = after.functions != before.functions || after.classes != before.classes;
}

void bindDeclarations(Replay& r, const ThreadSnapshot& s) {
  for (const ThreadDecl& d : s.decls) {
    if (!d.isClass) {
      if (!zend_hash_str_exists(EG(function_table), d.lcname.data(), d.lcname.size())) bindFunction(r, d);
    } else if (s.classes && !zend_hash_str_exists(EG(class_table), d.lcname.data(), d.lcname.size())) {
      bindClass(d);
    }
  }
}

void makeCallable(Replay& r, const ThreadCallable& c, zval* out) {
  switch (c.kind) {
    case ThreadCallable::Function: ZVAL_STRINGL(out, c.name.data(), c.name.size()); return;
    case ThreadCallable::StaticMethod:
      array_init_size(out, 2);
      add_next_index_stringl(out, c.className.data(), c.className.size());
      add_next_index_stringl(out, c.name.data(), c.name.size());
      return;
    case ThreadCallable::Closure: break;
    default: return;
  }
  zend_class_entry* scope = nullptr;
  if (!c.className.empty()) {
    zend_string* n = zend_string_init(c.className.data(), c.className.size(), 0);
    scope = zend_lookup_class(n);
    zend_string_release(n);
    if (!scope) {
      zend_error(E_WARNING, "Script thread: the closure's class %s is not available in the thread",
                 c.className.c_str());
      return;
    }
  }
  zend_op_array* def = findClosure(r, c);
  if (!def) {
    zend_error(E_WARNING, "Script thread: the closure of %s line %u is not available in the thread", c.file.c_str(),
               c.lineStart);
    return;
  }
  zend_create_closure(out, reinterpret_cast<zend_function*>(def), scope, scope, nullptr);
  auto* f = const_cast<zend_function*>(zend_get_closure_method_def(Z_OBJ_P(out)));
  HashTable* statics = ZEND_MAP_PTR(f->op_array.static_variables_ptr)
                           ? static_cast<HashTable*>(ZEND_MAP_PTR_GET(f->op_array.static_variables_ptr))
                           : nullptr;
  if (!statics) return;
  for (const auto& [name, value] : c.bound) {
    zval* slot = zend_hash_str_find(statics, name.data(), name.size());
    if (!slot) continue;
    if (Z_ISREF_P(slot)) slot = Z_REFVAL_P(slot);
    zval v;
    importZval(&v, value);
    zval_ptr_dtor(slot);
    ZVAL_COPY_VALUE(slot, &v);
  }
}

}  // namespace

StoredValue replay(BindingExecutor* e, const ThreadSnapshot& s, const ThreadCallable* callable) {
  if (!e || !e->requestOpen) return StoredValue();
  auto* r = static_cast<Replay*>(e->pendingReplay);
  e->pendingReplay = nullptr;
  if (!r) {
    r = new Replay;
    ZVAL_UNDEF(&r->result);
  }
  uint32_t options = CG(compiler_options);
  bool ok = true;
  zend_try {
    if (s.constants) registerConstants(s);
    // Without classes the compiler must not bind any class early.
    if (!s.classes) CG(compiler_options) |= ZEND_COMPILE_WITHOUT_EXECUTION;
    compileUnits(*r, s);
    CG(compiler_options) = options;
    r->indexed = false;
    r->code.clear();
    bindDeclarations(*r, s);
    if (!callable && s.ahead) {
      if (!s.classes) CG(compiler_options) |= ZEND_COMPILE_WITHOUT_EXECUTION;
      compileAhead(*r, s.ahead);
      CG(compiler_options) = options;
    }
    if (callable) {
      makeCallable(*r, *callable, &r->result);
      destroyUnits(*r);
    }
  }
  zend_catch { ok = false; }
  zend_end_try();
  CG(compiler_options) = options;
  if (!callable && ok && !r->spoiled) {
    e->pendingReplay = r;
    return StoredValue();
  }
  StoredValue out;
  if (ok && Z_TYPE(r->result) != IS_UNDEF) out = store(&r->result, true);
  if (Z_TYPE(r->result) != IS_UNDEF) zval_ptr_dtor(&r->result);
  delete r;
  return out;
}

void dropPendingReplay(BindingExecutor* e) {
  auto* r = static_cast<Replay*>(e->pendingReplay);
  if (!r) return;
  e->pendingReplay = nullptr;
  zend_try { destroyUnits(*r); }
  zend_end_try();
  delete r;
}

}  // namespace qv::zb
