// Reading object handles from native-function arguments.
#pragma once

#include <stdexcept>

#include "bridge/objecthandles.h"
#include "engine/nativecall.h"

namespace qv::lib {

// A declared function's object argument: null means no object; other values are read as
// integer (a non-numeric string fails the call) and name the object.
inline TObject* objectArg(const FunctionParam& p) {
  if (p.value.isNull()) return nullptr;
  return bridge::objectOf(p.value.toInt());
}

template <class T>
T* objectArgAs(const FunctionParam& p) {
  return As<T>(objectArg(p));
}

// An object argument that must be a T (or descend from it); anything else fails the call.
template <class T>
T* requiredArg(const FunctionParam& p) {
  T* obj = objectArgAs<T>(p);
  if (!obj) throw std::runtime_error("not a " + T::StaticClassInfo().Name());
  return obj;
}

// A direct function's object argument, read with the integer reader.
inline TObject* objectArg(const DirectCall& c, int i) { return bridge::objectOf(c.intArg(i)); }

inline Variant handleValue(const TObject* obj) { return Variant::int32(int32_t(bridge::handleOf(obj))); }

}  // namespace qv::lib
