// One published property: name, type, default, stored flag and its accessors.
#pragma once
#include <cstdint>
#include <string>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/typeinfo.h"

namespace qv {

class TObject;
class TClassInfo;

// "No default value" marker for ordinal properties.
constexpr int64_t NoDefault = int64_t(int32_t(0x80000000));

class TPropInfo {
 public:
  std::string Name;
  const TTypeInfo* PropType = nullptr;
  int64_t Default = NoDefault;  // ordinal and set properties
  bool Stored = true;
  bool (*IsStoredFn)(const TObject*) = nullptr;  // when the stored flag depends on the object
  int Index = -1;                                // property index: slot in the class's property list
  const TClassInfo* DeclaringClass = nullptr;

  // Accessors; only those that fit the property's kind are set.
  int64_t (*GetOrd)(const TObject*) = nullptr;
  void (*SetOrd)(TObject*, int64_t) = nullptr;
  double (*GetFloat)(const TObject*) = nullptr;
  void (*SetFloat)(TObject*, double) = nullptr;
  std::string (*GetStr)(const TObject*) = nullptr;
  void (*SetStr)(TObject*, const std::string&) = nullptr;
  TObject* (*GetObj)(const TObject*) = nullptr;
  void (*SetObj)(TObject*, TObject*) = nullptr;
  TMethod (*GetMethod)(const TObject*) = nullptr;
  void (*SetMethod)(TObject*, const TMethod&) = nullptr;

  TTypeKind Kind() const { return PropType ? PropType->Kind : tkUnknown; }
  bool Readable() const { return GetOrd || GetFloat || GetStr || GetObj || GetMethod; }
  bool Writable() const { return SetOrd || SetFloat || SetStr || SetObj || SetMethod; }
};

}  // namespace qv
