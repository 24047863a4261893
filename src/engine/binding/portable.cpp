// Thread-neutral copies of engine values and callables. Export only reads the value; import
// builds a new value in the calling thread's context.
#include "engine/binding/zendbinding.h"

namespace qv::zb {
namespace {

// The top value is at depth 0, so an array reached by 64 levels of nesting below it is refused; a
// reference cycle keeps nesting until it reaches that depth.
constexpr int kMaxDepth = 64;  // deeper arrays (or reference cycles) do not cross
// A copy is made of every element, also of arrays shared many times over, so a small value
// can stand for a huge copy: larger ones do not cross.
constexpr size_t kMaxNodes = size_t(1) << 20;
// The byte count adds sizeof(PortableValue) for each node to the length of every string and string
// key, so it measures the copy's size and not just its text.
constexpr size_t kMaxBytes = size_t(256) << 20;

// One Budget is shared by a whole export, so the limits apply to the total of all nested elements
// rather than to each one.
struct Budget {
  size_t nodes = 0, bytes = 0;
  bool exceeded = false;
  // Charges n nodes plus `more` bytes of text. For example, with kMaxNodes at 1,048,576, the take
  // that brings the count to 1,048,577 fails. The warning is raised only on the first failure, and
  // every later call also fails because the totals only grow.
  bool take(size_t n, size_t more) {
    nodes += n;
    bytes += n * sizeof(PortableValue) + more;
    if (nodes <= kMaxNodes && bytes <= kMaxBytes) return true;
    if (!exceeded)
      zend_error(E_WARNING,
                 "Script thread: a value of more than %zu elements or %zu MB cannot be copied between threads",
                 kMaxNodes, kMaxBytes >> 20);
    exceeded = true;
    return false;
  }
};

// `out` is reset first; when this returns false, it may still hold a partly built map.
bool exportAt(const zval* z, PortableValue& out, int depth, Budget& budget) {
  ZVAL_DEREF(z);
  out = PortableValue();
  // Every value, whatever its kind, is charged as one node before its type is examined, and a
  // string is also charged its length.
  if (!budget.take(1, Z_TYPE_P(z) == IS_STRING ? Z_STRLEN_P(z) : 0)) return false;
  switch (Z_TYPE_P(z)) {
    case IS_UNDEF:
    case IS_NULL: return true;
    case IS_FALSE: out.kind = PortableValue::Bool; return true;
    case IS_TRUE:
      out.kind = PortableValue::Bool;
      out.i = 1;
      return true;
    case IS_LONG:
      out.kind = PortableValue::Int;
      out.i = Z_LVAL_P(z);
      return true;
    case IS_DOUBLE:
      out.kind = PortableValue::Float;
      out.d = Z_DVAL_P(z);
      return true;
    case IS_STRING:
      out.kind = PortableValue::Bytes;
      out.s.assign(Z_STRVAL_P(z), Z_STRLEN_P(z));
      return true;
    case IS_ARRAY: {
      // This is checked after the array's own node has been charged, so a refused array still
      // counts against the budget.
      if (depth >= kMaxDepth) return false;
      out.kind = PortableValue::Map;
      out.map.reserve(zend_hash_num_elements(Z_ARRVAL_P(z)));
      zend_ulong idx;
      zend_string* key;
      zval* e;
      ZEND_HASH_FOREACH_KEY_VAL(Z_ARRVAL_P(z), idx, key, e) {
        PortableValue::Key k;
        // A string key is charged only its bytes (n = 0), because the key lives inside its
        // element's pair rather than as a separate node.
        if (key && !budget.take(0, ZSTR_LEN(key))) return false;
        if (key) {
          k.isInt = false;
          k.s.assign(ZSTR_VAL(key), ZSTR_LEN(key));
        } else
          k.i = zend_long(idx);
        PortableValue v;
        if (!exportAt(e, v, depth + 1, budget)) return false;
        out.map.emplace_back(std::move(k), std::move(v));
      }
      ZEND_HASH_FOREACH_END();
      return true;
    }
    // Objects, closures and resources reach this case and make the whole export fail.
    default: return false;
  }
}

std::string text(const zend_string* s) { return s ? std::string(ZSTR_VAL(s), ZSTR_LEN(s)) : std::string(); }

}  // namespace

bool exportZval(const zval* z, PortableValue& out) {
  Budget budget;
  return exportAt(z, out, 0, budget);
}

// Builds new values recursively in the calling thread's context, keeping integer keys as integers
// and string keys as strings. When keys repeat, the later element overwrites the earlier one.
void importZval(zval* z, const PortableValue& v) {
  switch (v.kind) {
    case PortableValue::Null: ZVAL_NULL(z); break;
    case PortableValue::Bool: ZVAL_BOOL(z, v.i != 0); break;
    case PortableValue::Int: ZVAL_LONG(z, v.i); break;
    case PortableValue::Float: ZVAL_DOUBLE(z, v.d); break;
    case PortableValue::Bytes: ZVAL_STRINGL(z, v.s.data(), v.s.size()); break;
    case PortableValue::Map:
      array_init_size(z, uint32_t(v.map.size()));
      for (const auto& [k, e] : v.map) {
        zval item;
        importZval(&item, e);
        if (k.isInt)
          zend_hash_index_update(Z_ARRVAL_P(z), zend_ulong(k.i), &item);
        else
          zend_hash_str_update(Z_ARRVAL_P(z), k.s.data(), k.s.size(), &item);
      }
      break;
  }
}

// A string becomes a Function kind without checking that such a function exists. A two-element
// array counts as a static method only when both parts are strings; any other two-element array is
// refused with the object-method message.
bool exportCallable(const zval* z, ThreadCallable& out, std::string& why) {
  ZVAL_DEREF(z);
  out = ThreadCallable();
  if (Z_TYPE_P(z) == IS_STRING) {
    out.kind = ThreadCallable::Function;
    out.name = text(Z_STR_P(z));
    return true;
  }
  if (Z_TYPE_P(z) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(z)) == 2) {
    zval* cls = zend_hash_index_find(Z_ARRVAL_P(z), 0);
    zval* method = zend_hash_index_find(Z_ARRVAL_P(z), 1);
    if (cls) ZVAL_DEREF(cls);
    if (method) ZVAL_DEREF(method);
    if (cls && method && Z_TYPE_P(cls) == IS_STRING && Z_TYPE_P(method) == IS_STRING) {
      out.kind = ThreadCallable::StaticMethod;
      out.className = text(Z_STR_P(cls));
      out.name = text(Z_STR_P(method));
      return true;
    }
    why = "an object method cannot run in a script thread; use a function or a static method";
    return false;
  }
  if (Z_TYPE_P(z) == IS_OBJECT && Z_OBJCE_P(z) == zend_ce_closure) {
    const zend_function* f = zend_get_closure_method_def(Z_OBJ_P(z));
    zval* self = zend_get_closure_this_ptr(const_cast<zval*>(z));
    if (self && Z_TYPE_P(self) == IS_OBJECT) {
      why = "a closure bound to an object cannot run in a script thread; make it static";
      return false;
    }
    // A closure made from a named function or method calls that by name.
    if (f->type != ZEND_USER_FUNCTION || (f->common.fn_flags & ZEND_ACC_FAKE_CLOSURE)) {
      out.kind = f->common.scope ? ThreadCallable::StaticMethod : ThreadCallable::Function;
      out.className = f->common.scope ? text(f->common.scope->name) : std::string();
      out.name = text(f->common.function_name);
      return true;
    }
    // A user closure is described by its file, line range and opcode count, not by a name.
    const zend_op_array& op = f->op_array;
    out.kind = ThreadCallable::Closure;
    out.className = op.scope ? text(op.scope->name) : std::string();
    out.file = text(op.filename);
    out.lineStart = op.line_start;
    out.lineEnd = op.line_end;
    out.opcodes = op.last;
    // The runtime static-variables table is preferred; when it is not set, the one compiled into
    // the op array is used. Entries without a string key are skipped.
    HashTable* statics = ZEND_MAP_PTR(op.static_variables_ptr)
                             ? static_cast<HashTable*>(ZEND_MAP_PTR_GET(op.static_variables_ptr))
                             : nullptr;
    if (!statics) statics = op.static_variables;
    if (statics) {
      // Sharing one budget means many small bound variables together can still exceed the limits.
      Budget budget;  // for all the bound values together
      zend_string* key;
      zval* v;
      ZEND_HASH_FOREACH_STR_KEY_VAL(statics, key, v) {
        PortableValue p;
        if (!key) continue;
        if (!exportAt(v, p, 0, budget)) {
          why = "the closure's variable $" + text(key) + " cannot be copied into a script thread";
          return false;
        }
        out.bound.emplace_back(text(key), std::move(p));
      }
      ZEND_HASH_FOREACH_END();
    }
    return true;
  }
  why = "the value is not callable in a script thread";
  return false;
}

}  // namespace qv::zb
