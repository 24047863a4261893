// Root of the toolkit's class tree: class information, class tests and the destroy notification.
#pragma once
#include <string>
#include <string_view>
#include "toolkit/kernel/classinfo.h"

// Declares a class's class-information accessors; the record itself is defined in the .cpp
// with QV_DEFINE_CLASS (toolkit/publish.h).
#define QV_CLASS(Class)                             \
 public:                                            \
  static const ::qv::TClassInfo& StaticClassInfo(); \
  const ::qv::TClassInfo* ClassInfo() const override { return &StaticClassInfo(); }

namespace qv {

class TObject {
 public:
  TObject() = default;
  virtual ~TObject();
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static const TClassInfo& StaticClassInfo();
  virtual const TClassInfo* ClassInfo() const { return &StaticClassInfo(); }
  const std::string& ClassName() const { return ClassInfo()->Name(); }
  bool InheritsFrom(const TClassInfo* cls) const { return ClassInfo()->InheritsFrom(cls); }
  bool InheritsFrom(std::string_view className) const;
  template <class T>
  bool Is() const {
    return InheritsFrom(&T::StaticClassInfo());
  }

  // Process-wide notification that an object is being destroyed. Hooks run from ~TObject on
  // the destroying thread, after the object's own destructors; use the pointer for identity
  // only. Up to 16 hooks; returns false when the table is full.
  using TDestroyHook = void (*)(void* data, TObject* obj);
  static bool AddDestroyHook(TDestroyHook hook, void* data);
  static void RemoveDestroyHook(TDestroyHook hook, void* data);
};

// Class test and cast in one: null when obj is not a T.
template <class T>
T* As(TObject* obj) {
  return obj && obj->Is<T>() ? static_cast<T*>(obj) : nullptr;
}

}  // namespace qv
