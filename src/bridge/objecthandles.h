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
// Changes whenever objects whose free is put off lose their handles. A live object's handle,
// once given, stays the same while this count does, so a holder of an object's handle may
// keep it without asking again until the count changes.
uint64_t handleLossCount();

template <class T>
T* objectAs(int64_t handle);

}  // namespace qv::bridge

#include "toolkit/kernel/tobject.h"

template <class T>
T* qv::bridge::objectAs(int64_t handle) {
  return ::qv::As<T>(objectOf(handle));
}
