// Object handles: the script integers that name live native objects. Handles come from a
// table of live objects, are never reused in a process, and an unknown or freed handle
// names no object.
#pragma once

#include <cstdint>

namespace qv {
class TObject;
}

namespace qv::bridge {

// The handle of an object, given on first use; 0 for no object.
int64_t handleOf(const TObject* obj);
// The live object a handle names; null for 0, unknown and freed handles.
TObject* objectOf(int64_t handle);

template <class T>
T* objectAs(int64_t handle);

}  // namespace qv::bridge

#include "toolkit/kernel/tobject.h"

template <class T>
T* qv::bridge::objectAs(int64_t handle) {
  return ::qv::As<T>(objectOf(handle));
}
