// Identifiers that integer properties of some types are written with (clBtnFace, crHandPoint,
// DEFAULT_CHARSET …), looked up by the property's type name.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TTypeInfo;

class TIdentMap {
 public:
  // True when the type has identifiers and value has one; ident receives it.
  static bool IntToIdent(const TTypeInfo* type, int64_t value, std::string& ident);
  // True when the type has identifiers and ident (any case) is one of them.
  static bool IdentToInt(const TTypeInfo* type, std::string_view ident, int64_t& value);

  struct Entry {
    int64_t value;
    const char* ident;
  };
  // The colour identifiers in the toolkit's order: 16 standard colours, 4 extended ones, then
  // the system colours with clNone and clDefault among them.
  static const std::vector<Entry>& ColorIdents();
};

}  // namespace qv
