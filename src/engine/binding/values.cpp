// Every conversion between engine values and native values.
#include "engine/binding/zendbinding.h"

#include <cmath>
#include <limits>

namespace qv::zb {
namespace {

// Follows a reference to the value it points at, so every reader below sees the value itself; the
// pointer returned points into v and lives only as long as v.
const zval* deref(const ScriptValue* v) {
  const zval* z = &v->z;
  ZVAL_DEREF(z);
  return z;
}

// Text reading: the string ends at its first zero byte.
std::string asText(const zend_string* s) { return std::string(ZSTR_VAL(s), strnlen(ZSTR_VAL(s), ZSTR_LEN(s))); }

// Keeps every byte, zeros included, where asText stops at the first zero: "a\0b" gives three bytes
// here and just "a" there.
std::string asBytes(const zend_string* s) { return std::string(ZSTR_VAL(s), ZSTR_LEN(s)); }

// Picks the narrowest integer kind that holds the value: 2147483647 becomes int32, while
// 2147483648 needs int64.
Variant intVariant(zend_long l) {
  if (l >= std::numeric_limits<int32_t>::min() && l <= std::numeric_limits<int32_t>::max())
    return Variant::int32(static_cast<int32_t>(l));
  return Variant::int64(l);
}

// Reports the kind of the referenced value; null, undefined and any type not listed all report
// Null.
int kind(const ScriptValue* v) {
  switch (Z_TYPE_P(deref(v))) {
    case IS_LONG: return int(ScriptKind::Integer);
    case IS_DOUBLE: return int(ScriptKind::Float);
    case IS_TRUE:
    case IS_FALSE: return int(ScriptKind::Boolean);
    case IS_STRING: return int(ScriptKind::String);
    case IS_ARRAY: return int(ScriptKind::Array);
    case IS_OBJECT: return int(ScriptKind::Object);
    case IS_RESOURCE: return int(ScriptKind::Resource);
    default: return int(ScriptKind::Null);
  }
}

// Succeeds only for an engine integer; a float or a numeric string returns false and leaves *out
// untouched.
bool intValue(const ScriptValue* v, int64_t* out) {
  const zval* z = deref(v);
  if (Z_TYPE_P(z) != IS_LONG) return false;
  *out = Z_LVAL_P(z);
  return true;
}

// Passes the zval as it is, since argumentValue follows references itself; strings come back cut
// at their first zero byte.
Variant toVariant(const ScriptValue* v) { return argumentValue(&v->z); }

// Booleans give "True" and "False", where readString gives "1" and empty; a resource gives its
// handle number; null, arrays and objects give empty.
std::string typedString(const ScriptValue* v) {
  const zval* z = deref(v);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return std::to_string(Z_LVAL_P(z));
    case IS_DOUBLE: return values::formatFloat(Z_DVAL_P(z));
    case IS_TRUE: return "True";
    case IS_FALSE: return "False";
    case IS_STRING: return asBytes(Z_STR_P(z));
    case IS_RESOURCE: return std::to_string(Z_RES_HANDLE_P(z));
    default: return {};
  }
}

// A float is rounded through values::roundHalfEven, and any result that is not finite or has a
// magnitude of 9.2e18 or more gives 0, which keeps the cast inside the int64 range. A string
// parseIntLiteral rejects, false and null give 0.
int64_t typedInt(const ScriptValue* v) {
  const zval* z = deref(v);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return Z_LVAL_P(z);
    case IS_DOUBLE: {
      double r = values::roundHalfEven(Z_DVAL_P(z));
      return std::isfinite(r) && std::fabs(r) < 9.2e18 ? static_cast<int64_t>(r) : 0;
    }
    case IS_TRUE: return 1;
    case IS_STRING: {
      int64_t l;
      return values::parseIntLiteral(std::string_view(Z_STRVAL_P(z), Z_STRLEN_P(z)), l) ? l : 0;
    }
    case IS_RESOURCE: return Z_RES_HANDLE_P(z);
    default: return 0;
  }
}

// Booleans read as 0 here, true included, where readFloat gives 1 for true.
double typedFloat(const ScriptValue* v) {
  const zval* z = deref(v);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return double(Z_LVAL_P(z));
    case IS_DOUBLE: return Z_DVAL_P(z);
    case IS_STRING: {
      double d;
      return values::parseLocaleNumber(std::string_view(Z_STRVAL_P(z), Z_STRLEN_P(z)), d) ? d : 0;
    }
    default: return 0;
  }
}

// Strict: an integer counts only when it equals 1, so 2 reads false; a string only when it is
// "True" in any letter case; a resource only with handle 1.
bool typedBool(const ScriptValue* v) {
  const zval* z = deref(v);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return Z_LVAL_P(z) == 1;
    case IS_TRUE: return true;
    case IS_STRING: return zend_binary_strcasecmp(Z_STRVAL_P(z), Z_STRLEN_P(z), "True", 4) == 0;
    case IS_RESOURCE: return Z_RES_HANDLE_P(z) == 1;
    default: return false;
  }
}

// Truncates toward zero instead of rounding: 2.7 gives 2 and -2.7 gives -2; the same 9.2e18 bound
// turns out-of-range and non-finite floats into 0.
int64_t readInt(const ScriptValue* v) {
  const zval* z = deref(v);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return Z_LVAL_P(z);
    case IS_DOUBLE: {
      double d = std::trunc(Z_DVAL_P(z));
      return std::isfinite(d) && std::fabs(d) < 9.2e18 ? static_cast<int64_t>(d) : 0;
    }
    case IS_TRUE: return 1;
    case IS_STRING: {
      int64_t l;
      return values::parseIntLiteral(std::string_view(Z_STRVAL_P(z), Z_STRLEN_P(z)), l) ? l : 0;
    }
    default: return 0;
  }
}

// Loose reading: true gives "1" and false gives empty text.
std::string readString(const ScriptValue* v) {
  const zval* z = deref(v);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return std::to_string(Z_LVAL_P(z));
    case IS_DOUBLE: return values::formatFloat(Z_DVAL_P(z));
    case IS_TRUE: return "1";
    case IS_STRING: return asBytes(Z_STR_P(z));
    default: return {};
  }
}

// The view points into the engine's string, so it holds only while that value lives unchanged;
// non-strings return false.
bool stringView(const ScriptValue* v, std::string_view* out) {
  const zval* z = deref(v);
  if (Z_TYPE_P(z) != IS_STRING) return false;
  *out = std::string_view(Z_STRVAL_P(z), Z_STRLEN_P(z));
  return true;
}

// A float is truncated first, so 0.5 reads false; any non-empty string reads true, "0" included.
bool readBool(const ScriptValue* v) {
  const zval* z = deref(v);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return Z_LVAL_P(z) != 0;
    case IS_DOUBLE: return std::trunc(Z_DVAL_P(z)) != 0;
    case IS_TRUE: return true;
    case IS_STRING: return Z_STRLEN_P(z) != 0;
    default: return false;
  }
}

double readFloat(const ScriptValue* v) {
  const zval* z = deref(v);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return double(Z_LVAL_P(z));
    case IS_DOUBLE: return Z_DVAL_P(z);
    case IS_TRUE: return 1;
    case IS_STRING: {
      double d;
      return values::parseLocaleNumber(std::string_view(Z_STRVAL_P(z), Z_STRLEN_P(z)), d) ? d : 0;
    }
    default: return 0;
  }
}

// Element table: as an argument's value, except that arrays and objects give empty.
Variant element(const zval* z) {
  // Follows a reference before testing, so a reference to an array also gives empty.
  ZVAL_DEREF(z);
  if (Z_TYPE_P(z) == IS_ARRAY || Z_TYPE_P(z) == IS_OBJECT) return Variant();
  return argumentValue(z);
}

// Reads keys 0 to n-1, where n is the element count: an array with keys 0 and 2 gives its value at
// 0 and then null, and the value at key 2 is never read.
std::vector<Variant> readList(const ScriptValue* v) {
  std::vector<Variant> out;
  const zval* z = deref(v);
  if (Z_TYPE_P(z) != IS_ARRAY) return out;
  HashTable* ht = Z_ARRVAL_P(z);
  uint32_t n = zend_hash_num_elements(ht);
  out.reserve(n);
  for (uint32_t i = 0; i < n; ++i) {
    zval* e = zend_hash_index_find(ht, i);
    out.push_back(e ? element(e) : Variant::null());  // a missing key reads as null
  }
  return out;
}

// Keeps the array's own order; integer keys become their decimal text, so key 7 reads as "7".
std::vector<std::pair<std::string, Variant>> readMap(const ScriptValue* v) {
  std::vector<std::pair<std::string, Variant>> out;
  const zval* z = deref(v);
  if (Z_TYPE_P(z) != IS_ARRAY) return out;
  zend_ulong idx;
  zend_string* key;
  zval* e;
  ZEND_HASH_FOREACH_KEY_VAL(Z_ARRVAL_P(z), idx, key, e) {
    out.emplace_back(key ? asBytes(key) : std::to_string(idx), element(e));
  }
  ZEND_HASH_FOREACH_END();
  return out;
}

// copy turns an object into null, while keep holds a counted reference to the same object.
StoredValue copy(const ScriptValue* v) { return store(deref(v), false); }
StoredValue keep(const ScriptValue* v) { return store(deref(v), true); }

// Walks keys the same way as readList, but keeps objects and copies nested arrays through store.
std::vector<StoredValue> copyList(const ScriptValue* v) {
  std::vector<StoredValue> out;
  const zval* z = deref(v);
  if (Z_TYPE_P(z) != IS_ARRAY) return out;
  HashTable* ht = Z_ARRVAL_P(z);
  uint32_t n = zend_hash_num_elements(ht);
  zval null;
  ZVAL_NULL(&null);
  for (uint32_t i = 0; i < n; ++i) {
    zval* e = zend_hash_index_find(ht, i);
    out.push_back(store(e ? e : &null, true));
  }
  return out;
}

// Each setter releases the old content before writing, so rv must already hold a valid value, even
// if only null.
void setNull(ScriptValue* rv) {
  zval_ptr_dtor(zv(rv));
  ZVAL_NULL(zv(rv));
}
void setBool(ScriptValue* rv, bool b) {
  zval_ptr_dtor(zv(rv));
  ZVAL_BOOL(zv(rv), b);
}
void setInt(ScriptValue* rv, int64_t i) {
  zval_ptr_dtor(zv(rv));
  ZVAL_LONG(zv(rv), i);
}
void setFloat(ScriptValue* rv, double d) {
  zval_ptr_dtor(zv(rv));
  ZVAL_DOUBLE(zv(rv), d);
}
void setString(ScriptValue* rv, const char* s, size_t n) {
  zval_ptr_dtor(zv(rv));
  ZVAL_STRINGL(zv(rv), s, n);
}

// Unlike the setters above, the written kind follows the variant's type through writeResult.
void setVariant(ScriptValue* rv, const Variant& v) {
  zval_ptr_dtor(zv(rv));
  writeResult(zv(rv), v);
}
// Element of a built list or map; false for kinds that have no mapping.
bool buildElement(zval* z, const Variant& v) {
  switch (v.type()) {
    case VarType::Empty: ZVAL_NULL(z); return true;
    case VarType::Int16:
    case VarType::Int32:
    case VarType::UInt8:
    case VarType::UInt32: ZVAL_LONG(z, v.rawInt()); return true;
    case VarType::Single:
    case VarType::Double: ZVAL_DOUBLE(z, v.rawFloat()); return true;
    case VarType::Bool: ZVAL_BOOL(z, v.rawInt() != 0); return true;
    case VarType::Bytes: {
      const std::string& s = v.rawBytes();
      ZVAL_STRINGL(z, s.data(), strnlen(s.data(), s.size()));
      return true;
    }
    default: return false;
  }
}

// An item buildElement rejects leaves its index absent rather than shifting the rest: items 1, X,
// 3 with X unmapped give keys 0 and 2.
void setList(ScriptValue* rv, const std::vector<Variant>& items) {
  zval* z = zv(rv);
  zval_ptr_dtor(z);
  array_init_size(z, uint32_t(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    zval e;
    if (buildElement(&e, items[i])) add_index_zval(z, zend_ulong(i), &e);
  }
}

// Pairs past the shorter of the two vectors are ignored; a numeric key text such as "5" becomes
// integer key 5, and a repeated key keeps its last value.
void setMap(ScriptValue* rv, const std::vector<std::string>& keys, const std::vector<Variant>& vals) {
  zval* z = zv(rv);
  zval_ptr_dtor(z);
  array_init(z);
  for (size_t i = 0; i < keys.size() && i < vals.size(); ++i) {
    zval e;
    if (buildElement(&e, vals[i])) zend_symtable_str_update(Z_ARRVAL_P(z), keys[i].data(), keys[i].size(), &e);
  }
}

// A stored value whose generation differs from the current gGeneration reads as null; otherwise
// the slot gets a new counted reference to the stored value.
void setStored(ScriptValue* rv, const StoredValue& v) {
  zval* z = zv(rv);
  zval_ptr_dtor(z);
  if (!v.get() || v.get()->generation != gGeneration.load()) {
    ZVAL_NULL(z);
    return;
  }
  ZVAL_COPY(z, &v.get()->z);
}

}  // namespace

// Arrays, objects, resources and null all map to a null variant.
Variant argumentValue(const zval* z) {
  ZVAL_DEREF(z);
  switch (Z_TYPE_P(z)) {
    case IS_LONG: return intVariant(Z_LVAL_P(z));
    case IS_DOUBLE: return Variant::real(Z_DVAL_P(z));
    case IS_TRUE: return Variant::boolean(true);
    case IS_FALSE: return Variant::boolean(false);
    case IS_STRING: return Variant::bytes(asText(Z_STR_P(z)));
    default: return Variant::null();
  }
}

// Result table of a declared function; the slot holds no value yet.
void writeResult(zval* z, const Variant& v) {
  // Nothing in z is released first; kinds not listed, including UInt32, write null.
  switch (v.type()) {
    case VarType::Int16:
    case VarType::Int32:
    case VarType::UInt8:
    case VarType::Error: ZVAL_LONG(z, v.rawInt()); break;
    case VarType::Single:
    case VarType::Double:
    case VarType::Date: ZVAL_DOUBLE(z, v.rawFloat()); break;
    case VarType::Bytes:
    case VarType::Wide: {
      const std::string& s = v.rawBytes();
      ZVAL_STRINGL(z, s.data(), strnlen(s.data(), s.size()));
      break;
    }
    case VarType::Bool: ZVAL_BOOL(z, v.rawInt() != 0); break;
    default: ZVAL_NULL(z); break;
  }
}

// Strings and the top-level array are duplicated, so the stored copy shares neither with the
// script's value; scalars are copied as they are; objects are kept only when keepObjects is set,
// and everything else is stored as null.
StoredValue store(const zval* z, bool keepObjects) {
  auto owned = std::make_shared<OwnedValue>();
  ScriptValue* v = owned.get();
  ZVAL_DEREF(z);
  switch (Z_TYPE_P(z)) {
    case IS_LONG:
    case IS_DOUBLE:
    case IS_TRUE:
    case IS_FALSE: ZVAL_COPY_VALUE(&v->z, z); break;
    case IS_STRING: ZVAL_STR(&v->z, zend_string_dup(Z_STR_P(z), 0)); break;
    case IS_ARRAY: ZVAL_ARR(&v->z, zend_array_dup(Z_ARRVAL_P(z))); break;
    case IS_OBJECT:
      if (keepObjects) {
        ZVAL_COPY(&v->z, z);
        break;
      }
      [[fallthrough]];
    default: ZVAL_NULL(&v->z); break;
  }
  // The aliasing constructor shares ownership of the whole OwnedValue while the pointer itself
  // points at its ScriptValue part.
  return StoredValue(std::shared_ptr<ScriptValue>(std::move(owned), v));
}

// Filled by position, so the order of these functions must match the order of ValueOps' members.
const ValueOps kValueOps = {
    kind,     intValue,  toVariant, typedString, typedInt,  typedFloat, typedBool, readInt,    readString,
    readBool, readFloat, readList,  readMap,     copy,      keep,       copyList,  setNull,    setBool,
    setInt,   setFloat,  setString, setVariant,  setStored, setList,    setMap,    stringView,
};

}  // namespace qv::zb
