// What every family shares: reading object arguments, writing results, get-or-set, and the
// policy for a missing object. Declared functions end with null and no message when their
// object is missing or of another class (the dispatcher's catch-all turns MissingObject into
// null); direct functions write their own fallback result instead.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "bridge/objecthandles.h"
#include "engine/nativecall.h"

namespace qv::lib {

// ---- object arguments ------------------------------------------------------------------

// A required object is missing or of another class: the call ends with null.
struct MissingObject : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A declared function's object argument: null means no object; other values are read as
// integer (a non-numeric string fails the call) and name the object.
inline TObject* objectArg(const FunctionParam& p) {
  int64_t h;
  if (p.value.isScriptInt(h) && h >= INT32_MIN && h <= INT32_MAX) return bridge::objectOf(h);
  if (p.value.isNull()) return nullptr;
  return bridge::objectOf(p.value.toInt());
}

template <class T>
T* objectArgAs(const FunctionParam& p) {
  return As<T>(objectArg(p));
}

// An object argument that must be a T (or descend from it); anything else ends the call.
template <class T>
T* requiredArg(const FunctionParam& p) {
  T* obj = objectArgAs<T>(p);
  if (!obj) throw MissingObject("not a " + T::StaticClassInfo().Name());
  return obj;
}

// A direct function's object argument, read with the integer reader.
inline TObject* objectArg(const DirectCall& c, int i) { return bridge::objectOf(c.intArg(i)); }

template <class T>
T* objectArgAs(const DirectCall& c, int i) {
  return As<T>(objectArg(c, i));
}

// What a direct function answers when its object is missing.
enum class Fallback { Null, False, Zero, Empty };

inline void writeFallback(DirectCall& c, Fallback f) {
  switch (f) {
    case Fallback::Null: break;
    case Fallback::False: c.returnBool(false); break;
    case Fallback::Zero: c.returnInt(0); break;
    case Fallback::Empty: c.returnString(std::string()); break;
  }
}

// The T at argument i, or null after writing the fallback result.
template <class T>
T* objectOr(DirectCall& c, int i, Fallback f) {
  T* obj = objectArgAs<T>(c, i);
  if (!obj) writeFallback(c, f);
  return obj;
}

// ---- results ---------------------------------------------------------------------------

inline Variant handleValue(const TObject* obj) { return Variant::int32(int32_t(bridge::handleOf(obj))); }

// Native values as declared-function results: booleans, 32-bit integers, byte strings and
// objects (by handle).
inline Variant resultValue(bool b) { return Variant::boolean(b); }
inline Variant resultValue(int i) { return Variant::int32(i); }
inline Variant resultValue(const std::string& s) { return Variant::bytes(s); }
inline Variant resultValue(const TObject* obj) { return handleValue(obj); }

// The same written straight to the script result.
inline void setResult(DeclaredCall& c, bool b) { c.writer.setBoolean(b); }
inline void setResult(DeclaredCall& c, int i) { c.writer.setInteger(i); }
inline void setResult(DeclaredCall& c, const std::string& s) { c.result = resultValue(s); }
inline void setResult(DeclaredCall& c, const TObject* obj) { c.writer.setInteger(int32_t(bridge::handleOf(obj))); }

// Arguments read as the setter's parameter.
template <class V>
V argValue(const FunctionParam& p);
template <>
inline int argValue<int>(const FunctionParam& p) {
  return int(p.value.toInt());
}
template <>
inline bool argValue<bool>(const FunctionParam& p) {
  return p.value.toBool();
}
template <>
inline std::string argValue<std::string>(const FunctionParam& p) {
  return p.value.toString();
}

template <class M>
struct SetterArg;
template <class C, class A>
struct SetterArg<void (C::*)(A)> {
  using type = std::remove_cvref_t<A>;
};

// Calls a member of the required T at the first argument; what it returns is the result.
template <class T, auto Fn>
void member(DeclaredCall& c) {
  T* obj = requiredArg<T>(c[0]);
  if constexpr (std::is_void_v<decltype((obj->*Fn)())>)
    (obj->*Fn)();
  else
    setResult(c, (obj->*Fn)());
}

// Get-or-set on a required T: a null value reads, anything else sets and returns null.
template <class T, auto Get, auto Set>
void getOrSet(DeclaredCall& c) {
  T* obj = requiredArg<T>(c[0]);
  if (c[1].value.isNull())
    setResult(c, (obj->*Get)());
  else
    (obj->*Set)(argValue<typename SetterArg<decltype(Set)>::type>(c[1]));
}

}  // namespace qv::lib
