/*
 * Builds TTypeInfo descriptions through static factories. Each factory sets the kind, the name and
 * the fields that kind uses, and the other fields keep their defaults. Subrange and Set only point
 * at another description through BaseType, so that description must outlive them. Enumeration
 * follows those links back to the identifiers.
 */
#include "toolkit/kernel/typeinfo.h"

namespace qv {

bool TTypeInfo::IsOrdinal() const {
  return Kind == tkInteger || Kind == tkChar || Kind == tkEnumeration || Kind == tkWChar || Kind == tkInt64 ||
         Kind == tkSet;
}

// A set is first replaced by its member type. Then BaseType is followed while no names are found,
// so a subrange of a subrange still reaches the enumeration. The last type reached is returned,
// and it may still have no names.
const TTypeInfo* TTypeInfo::Enumeration() const {
  const TTypeInfo* t = this;
  if (t->Kind == tkSet) t = t->BaseType;
  while (t && t->EnumNames.empty() && t->BaseType) t = t->BaseType;
  return t;
}

// Picks the smallest storage that holds both bounds, trying unsigned first: 0..200 gives otUByte,
// -5..100 gives otSByte and 0..70000 gives otSLong. Only a non-negative range past 0x7FFFFFFF
// gives otULong.
static TOrdType OrdTypeFor(int64_t min, int64_t max) {
  if (min >= 0 && max <= 255) return otUByte;
  if (min >= -128 && max <= 127) return otSByte;
  if (min >= 0 && max <= 65535) return otUWord;
  if (min >= -32768 && max <= 32767) return otSWord;
  if (min >= 0 && max > 0x7FFFFFFF) return otULong;
  return otSLong;
}

TTypeInfo TTypeInfo::Integer(std::string name, int64_t min, int64_t max, TOrdType ot) {
  TTypeInfo t;
  t.Kind = tkInteger;
  t.Name = std::move(name);
  t.MinValue = min;
  t.MaxValue = max;
  t.OrdType = ot;
  return t;
}

TTypeInfo TTypeInfo::Int64(std::string name) {
  TTypeInfo t;
  t.Kind = tkInt64;
  t.Name = std::move(name);
  t.MinValue = INT64_MIN;
  t.MaxValue = INT64_MAX;
  return t;
}

TTypeInfo TTypeInfo::Char(std::string name, bool wide) {
  TTypeInfo t;
  t.Kind = wide ? tkWChar : tkChar;
  t.Name = std::move(name);
  t.MinValue = 0;
  t.MaxValue = wide ? 65535 : 255;
  t.OrdType = wide ? otUWord : otUByte;
  return t;
}

TTypeInfo TTypeInfo::Enum(std::string name, std::vector<std::string> ids) {
  TTypeInfo t;
  t.Kind = tkEnumeration;
  t.Name = std::move(name);
  t.MinValue = 0;
  // Three identifiers give the range 0..2 and otUByte; an empty list gives 0..-1.
  t.MaxValue = int64_t(ids.size()) - 1;
  t.OrdType = OrdTypeFor(0, t.MaxValue);
  t.EnumNames = std::move(ids);
  return t;
}

TTypeInfo TTypeInfo::Subrange(std::string name, const TTypeInfo* base, int64_t min, int64_t max) {
  TTypeInfo t;
  t.Kind = base->Kind;
  t.Name = std::move(name);
  t.MinValue = min;
  t.MaxValue = max;
  t.OrdType = base->OrdType;
  t.BaseType = base;
  return t;
}

TTypeInfo TTypeInfo::Set(std::string name, const TTypeInfo* members) {
  TTypeInfo t;
  t.Kind = tkSet;
  t.Name = std::move(name);
  t.BaseType = members;
  t.MinValue = 0;
  // One bit per member ordinal: members 0..2 give MaxValue (1<<3)-1 = 7 and byte storage.
  t.MaxValue = (int64_t(1) << (members->MaxValue + 1)) - 1;
  t.OrdType = members->MaxValue < 8 ? otUByte : members->MaxValue < 16 ? otUWord : otULong;
  return t;
}

TTypeInfo TTypeInfo::Float(std::string name, TFloatType ft) {
  TTypeInfo t;
  t.Kind = tkFloat;
  t.Name = std::move(name);
  t.FloatType = ft;
  return t;
}

TTypeInfo TTypeInfo::String(std::string name, TTypeKind kind) {
  TTypeInfo t;
  t.Kind = kind;
  t.Name = std::move(name);
  return t;
}

TTypeInfo TTypeInfo::Method(std::string name) {
  TTypeInfo t;
  t.Kind = tkMethod;
  t.Name = std::move(name);
  return t;
}

TTypeInfo TTypeInfo::Class(std::string name, const TClassInfo* (*classFn)()) {
  TTypeInfo t;
  t.Kind = tkClass;
  t.Name = std::move(name);
  t.ClassTypeFn = classFn;
  return t;
}

}  // namespace qv
