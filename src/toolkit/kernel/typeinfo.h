// Run-time type description of a published property's type.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class TClassInfo;

// Kind numbers as scripts see them.
enum TTypeKind : int {
  tkUnknown = 0,
  tkInteger = 1,
  tkChar = 2,
  tkEnumeration = 3,
  tkFloat = 4,
  tkString = 5,
  tkSet = 6,
  tkClass = 7,
  tkMethod = 8,
  tkWChar = 9,
  tkLString = 10,
  tkWString = 11,
  tkVariant = 12,
  tkArray = 13,
  tkRecord = 14,
  tkInterface = 15,
  tkInt64 = 16,
  tkDynArray = 17
};

enum TOrdType { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

class TTypeInfo {
 public:
  TTypeKind Kind = tkUnknown;
  std::string Name;
  // Ordinal kinds (integer, char, wchar, enumeration, int64): range and storage.
  TOrdType OrdType = otSLong;
  int64_t MinValue = 0, MaxValue = 0;
  TFloatType FloatType = ftDouble;
  // Enumeration: identifiers of the base enumeration, index = ordinal.
  std::vector<std::string> EnumNames;
  // Enumeration subrange: the full enumeration; set: the enumeration of its members.
  const TTypeInfo* BaseType = nullptr;
  // Class kind: the class of the held object (resolved on first use).
  const TClassInfo* (*ClassTypeFn)() = nullptr;

  const TClassInfo* ClassType() const { return ClassTypeFn ? ClassTypeFn() : nullptr; }
  bool IsUnsigned() const { return OrdType == otUByte || OrdType == otUWord || OrdType == otULong; }
  bool IsOrdinal() const;
  // The enumeration whose identifiers apply (itself, its base for a subrange, the member type of a set).
  const TTypeInfo* Enumeration() const;

  static TTypeInfo Integer(std::string name, int64_t min, int64_t max, TOrdType ot = otSLong);
  static TTypeInfo Int64(std::string name);
  static TTypeInfo Char(std::string name, bool wide);
  static TTypeInfo Enum(std::string name, std::vector<std::string> ids);
  static TTypeInfo Subrange(std::string name, const TTypeInfo* base, int64_t min, int64_t max);
  static TTypeInfo Set(std::string name, const TTypeInfo* members);
  static TTypeInfo Float(std::string name, TFloatType ft = ftDouble);
  static TTypeInfo String(std::string name, TTypeKind kind = tkLString);
  static TTypeInfo Method(std::string name);
  static TTypeInfo Class(std::string name, const TClassInfo* (*classFn)());
};

}  // namespace qv
