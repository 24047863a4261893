// The registry (_Registry): registry objects and their command words.
#include <cmath>
#include <cstring>
#include <string_view>

#include "library/calls.h"
#include "library/libraries.h"
#include "os/registry.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

// The registry object scripts hold: a root, an access mask, the lazy-write flag and the open
// key. Freeing it closes the key.
class TRegistry : public TObject {
  // Store holds the root, the access mask, the lazy-write flag and the open key.
  QV_CLASS(TRegistry)
 public:
  os::Registry Store;
};

QV_DEFINE_CLASS(TRegistry, TObject, {})

namespace lib {
namespace {

using os::RegKind;
using os::RegValue;

// Roots, masks and flags arrive as 64-bit numbers (or floats above 2^31) and keep their low 32 bits.
uint32_t low32(const FunctionParam& p) {
  // A float is cut to an integer before its low 32 bits are kept.
  if (p.value.get().isFloatKind()) return uint32_t(int64_t(p.value.get().rawFloat()));
  return uint32_t(p.asInteger());
}

RegValue readTyped(os::Registry& r, const std::string& name, RegKind kind, size_t size = 0) {
  // A missing value throws the same error as a wrong type.
  std::optional<RegValue> v = r.readValue(name);
  if (!v) throw os::RegistryError("Invalid data type for '" + name + "'");
  // A size of 0 skips the length check; a nonzero size must match the stored byte count exactly.
  if (v->kind != kind || (size && v->bytes.size() != size))
    throw os::RegistryError("Invalid data type for '" + name + "'");
  return *v;
}

double readDouble(os::Registry& r, const std::string& name) {
  RegValue v = readTyped(r, name, RegKind::Binary, 8);
  double d;
  // The eight stored bytes are copied as they are into the double.
  std::memcpy(&d, v.bytes.data(), 8);
  return d;
}

RegValue binary(const void* p, size_t n) {
  RegValue v;
  v.kind = RegKind::Binary;
  v.bytes.assign(static_cast<const char*>(p), n);
  return v;
}

RegValue integer(int32_t i) {
  RegValue v;
  v.kind = RegKind::Integer;
  v.integer = i;
  return v;
}

void registryCreate(DeclaredCall& c) { c.result = handleValue(new TRegistry); }

void registryCommand(DeclaredCall& c) {
  os::Registry& r = requiredArg<TRegistry>(c[0])->Store;
  const std::string cmd = c[1].asString();
  FunctionParam& a = c[2];
  FunctionParam& b = c[3];
  // A null name becomes the empty string.
  auto name = [&] { return a.value.isNull() ? std::string() : a.asString(); };
  auto done = [&](bool ok) { c.result = Variant::boolean(ok); };
  // Hive files: any failure of the file is a false result.
  auto hive = [&](auto fn) {
    try {
      done(fn());
    } catch (const os::RegistryError&) {
      done(false);
    }
  };

  if (cmd == "createkey") return done(r.createKey(name()));
  if (cmd == "openkey") return done(r.openKey(name(), b.asBoolean()));
  if (cmd == "openkeyreadonly") return done(r.openKeyReadOnly(name()));
  // Closing the key sets no result.
  if (cmd == "closekey") return r.closeKey();
  if (cmd == "deletekey") return done(r.deleteKey(name()));
  if (cmd == "deletevalue") return done(r.deleteValue(name()));
  if (cmd == "keyexists") return done(r.keyExists(name()));
  if (cmd == "valueexists") return done(r.valueExists(name()));
  if (cmd == "hassubkeys") return done(r.hasSubKeys());
  if (cmd == "getdatasize") return c.writer.setInteger(r.dataSize(name()));
  if (cmd == "readstring") {
    std::optional<RegValue> v = r.readValue(name());
    // A missing value reads as an empty string, while a value of another kind throws.
    if (v && v->kind != RegKind::String) throw os::RegistryError("Invalid data type for '" + name() + "'");
    return c.writer.setString(v ? v->bytes : std::string());
  }
  if (cmd == "readinteger") return c.writer.setInteger(int32_t(readTyped(r, name(), RegKind::Integer).integer));
  if (cmd == "readbool") return done(readTyped(r, name(), RegKind::Integer).integer != 0);
  if (cmd == "readfloat" || cmd == "readdate") return c.writer.setVariant(Variant::real(readDouble(r, name())));
  if (cmd == "readcurrency") {
    RegValue v = readTyped(r, name(), RegKind::Binary, 8);
    int64_t scaled;
    std::memcpy(&scaled, v.bytes.data(), 8);
    // Currency is stored as an integer scaled by 10000: a stored 12345 reads as 1.2345.
    return c.writer.setVariant(Variant::real(double(scaled) / 10000.0));
  }
  if (cmd == "writestring") {
    RegValue v;
    v.kind = RegKind::String;
    // A null value is written as an empty string.
    v.bytes = b.value.isNull() ? std::string() : b.asString();
    return r.writeValue(name(), v);
  }
  if (cmd == "writeinteger") return r.writeValue(name(), integer(int32_t(b.asInteger())));
  if (cmd == "writebool") return r.writeValue(name(), integer(b.asBoolean() ? 1 : 0));
  if (cmd == "writefloat" || cmd == "writedate") {
    double d = b.asFloat();
    return r.writeValue(name(), binary(&d, 8));
  }
  if (cmd == "writecurrency") {
    // The amount is rounded to the nearest 1/10000: 1.23456 is stored as 12346.
    int64_t scaled = int64_t(std::llround(b.asFloat() * 10000.0));
    return r.writeValue(name(), binary(&scaled, 8));
  }
  if (cmd == "loadkey") return hive([&] { return r.loadKey(name(), b.asString()); });
  if (cmd == "unloadkey") return hive([&] { return r.unloadKey(name()); });
  if (cmd == "savekey") return hive([&] { return r.saveKey(name(), b.asString()); });
  if (cmd == "restorekey") return hive([&] { return r.restoreKey(name(), b.asString()); });
  if (cmd == "currentkey") return c.writer.setInteger(r.currentKey());
  if (cmd == "currentpath") return c.writer.setString(r.currentPath());
  // The root, access and lazy-write commands take their value from the name argument, and set no
  // result.
  if (cmd == "rootkey") return r.setRoot(low32(a));
  if (cmd == "access") return r.setAccess(low32(a));
  // An unknown command word sets no result and raises no error.
  if (cmd == "lazywrite") return r.setLazyWrite(a.asBoolean());
}

constexpr Declared kDeclared[] = {
    {Lib::Registry, "registry_create", "", registryCreate},
    {Lib::Registry, "registry_command", "uuuuu", registryCommand},
};

}  // namespace

extern const Family registryFamily{kDeclared};

}  // namespace lib
}  // namespace qv
