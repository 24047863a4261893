// QuorvaleNative: the engine-side base of the object library's classes. Reading a published
// property of plain value (integer, string, enumeration, boolean) goes straight to the host's
// property reader instead of through the script's __get, which is most of a property read's
// cost. Everything else (other kinds, unknown names, a freed object, script threads, classes
// that declare the name or their own __get) takes the ordinary path, so behaviour is the
// script library's.
#include "engine/binding/zendbinding.h"

#include <unordered_map>

namespace qv::zb {

namespace {

zend_class_entry* gNativeClass = nullptr;
zend_object_handlers gHandlers;
DirectHandler gReader = nullptr;

// One published property as the class constant PROPS names it: [native name, kind letter, …].
struct FastProp {
  zend_string* nativeName;  // owned
  bool boolean;
};

// What the fast path knows of one class; built at its first property read on the main thread
// and dropped when the request ends (class entries die with it).
struct ClassCache {
  bool usable = false;
  uint32_t handleOffset = 0;
  std::unordered_map<std::string_view, FastProp> props;  // keys point into PROPS' keys
  zval propsCopy;                                        // keeps those keys alive
};

std::unordered_map<zend_class_entry*, ClassCache*> gCache;

void buildCache(zend_class_entry* ce, ClassCache& c) {
  ZVAL_UNDEF(&c.propsCopy);
  // A class with its own __get decides reads itself.
  if (!ce->__get || !ce->__get->common.scope || ce->__get->common.scope->parent != gNativeClass) return;
  auto* handle = static_cast<zend_property_info*>(zend_hash_str_find_ptr(&ce->properties_info, "h", 1));
  if (!handle || (handle->flags & ZEND_ACC_STATIC) || !ZEND_TYPE_IS_SET(handle->type)) return;
  zend_string* constName = zend_string_init("PROPS", 5, 0);
  zval* props = zend_get_class_constant_ex(ce->name, constName, ce, ZEND_FETCH_CLASS_SILENT);
  zend_string_release(constName);
  if (EG(exception)) zend_clear_exception();
  if (!props || Z_TYPE_P(props) != IS_ARRAY) return;
  ZVAL_COPY(&c.propsCopy, props);
  zend_string* key;
  zval* entry;
  ZEND_HASH_FOREACH_STR_KEY_VAL(Z_ARRVAL(c.propsCopy), key, entry) {
    if (!key || Z_TYPE_P(entry) != IS_ARRAY) continue;
    zval* name = zend_hash_index_find(Z_ARRVAL_P(entry), 0);
    zval* kind = zend_hash_index_find(Z_ARRVAL_P(entry), 1);
    if (!name || !kind || Z_TYPE_P(name) != IS_STRING || Z_TYPE_P(kind) != IS_STRING || Z_STRLEN_P(kind) != 1) continue;
    char k = Z_STRVAL_P(kind)[0];
    if (k != 'i' && k != 's' && k != 'e' && k != 'b') continue;
    // A property the class declares is the class's own.
    if (zend_hash_exists(&ce->properties_info, key)) continue;
    c.props.emplace(std::string_view(ZSTR_VAL(key), ZSTR_LEN(key)),
                    FastProp{zend_string_copy(Z_STR_P(name)), k == 'b'});
  }
  ZEND_HASH_FOREACH_END();
  c.handleOffset = handle->offset;
  c.usable = true;
}

ClassCache* cacheOf(zend_class_entry* ce) {
  auto it = gCache.find(ce);
  if (it != gCache.end()) return it->second;
  auto* c = new ClassCache;
  gCache.emplace(ce, c);
  buildCache(ce, *c);
  return c;
}

// The plain value of a published property, or false to take the ordinary path.
bool fastRead(zend_object* obj, zend_string* name, zval* rv) {
  ClassCache* c = cacheOf(obj->ce);
  if (!c->usable) return false;
  auto it = c->props.find(std::string_view(ZSTR_VAL(name), ZSTR_LEN(name)));
  if (it == c->props.end()) return false;
  zval* h = OBJ_PROP(obj, c->handleOffset);
  if (Z_TYPE_P(h) != IS_LONG || Z_LVAL_P(h) == 0) return false;
  zval args[2];
  ZVAL_LONG(&args[0], Z_LVAL_P(h));
  ZVAL_STR(&args[1], it->second.nativeName);  // borrowed: the reader does not keep it
  ScriptValue* argv[2] = {reinterpret_cast<ScriptValue*>(&args[0]), reinterpret_cast<ScriptValue*>(&args[1])};
  ZVAL_NULL(rv);
  DirectCall call(argv, 2, reinterpret_cast<ScriptValue*>(rv), tCurrent ? tCurrent->owner : nullptr);
  try {
    gReader(call);
  } catch (...) {
    zval_ptr_dtor(rv);
    ZVAL_NULL(rv);
  }
  if (Z_TYPE_P(rv) == IS_NULL) return false;
  if (it->second.boolean) {
    if (Z_TYPE_P(rv) != IS_STRING) {
      zval_ptr_dtor(rv);
      ZVAL_NULL(rv);
      return false;
    }
    bool value = zend_string_equals_literal(Z_STR_P(rv), "True");
    zval_ptr_dtor(rv);
    ZVAL_BOOL(rv, value);
  }
  return true;
}

zval* readProperty(zend_object* obj, zend_string* name, int type, void** cacheSlot, zval* rv) {
  if (tMainThread && (type == BP_VAR_R || type == BP_VAR_IS) && !EG(exception) && fastRead(obj, name, rv)) return rv;
  return zend_std_read_property(obj, name, type, cacheSlot, rv);
}

zend_object* createObject(zend_class_entry* ce) {
  zend_object* obj = zend_objects_new(ce);
  object_properties_init(obj, ce);
  obj->handlers = &gHandlers;
  return obj;
}

}  // namespace

void registerNativeObjectClass(DirectHandler reader) {
  gReader = reader;
  if (!reader) return;
  memcpy(&gHandlers, zend_get_std_object_handlers(), sizeof(gHandlers));
  gHandlers.read_property = readProperty;
  zend_class_entry ce;
  INIT_CLASS_ENTRY(ce, "QuorvaleNative", nullptr);
  gNativeClass = zend_register_internal_class_ex(&ce, nullptr);
  gNativeClass->ce_flags |= ZEND_ACC_EXPLICIT_ABSTRACT_CLASS;
  gNativeClass->create_object = createObject;
}

void clearNativeObjectCache() {
  for (auto& [ce, c] : gCache) {
    for (auto& [key, p] : c->props) zend_string_release(p.nativeName);
    zval_ptr_dtor(&c->propsCopy);
    delete c;
  }
  gCache.clear();
}

}  // namespace qv::zb
