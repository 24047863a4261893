/*
 * Implements the property access layer over class information. A property is found by name through
 * the object's class info, and each typed getter or setter calls the matching accessor function
 * stored in its TPropInfo; when that accessor is null it throws EPropertyError through NoAccess.
 * Enumeration and set helpers convert between ordinal values and identifier text using the
 * enumeration's name list. GetPropText and SetPropText build on these helpers to read or write a
 * property as text, choosing the conversion by the property's kind, and SetPropText checks
 * integers against the type's MinValue and MaxValue.
 */
#include "toolkit/kernel/rtti.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "toolkit/kernel/etoolkiterror.h"

namespace qv {

namespace {
// Shared failure for every typed getter and setter when the property has no accessor of the
// requested kind; being noreturn lets callers test and then call the accessor without an else.
[[noreturn]] void NoAccess(const TPropInfo* prop) {
  throw EToolkitError("EPropertyError", FormatMessage("Property %s is read-only or of another kind", prop->Name));
}
}  // namespace

// A null object gives null instead of being dereferenced; otherwise the lookup goes to the class
// info's FindProp.
const TPropInfo* GetPropInfo(const TObject* obj, std::string_view name) {
  return obj ? obj->ClassInfo()->FindProp(name) : nullptr;
}

int64_t GetOrdProp(const TObject* obj, const TPropInfo* prop) {
  if (!prop->GetOrd) NoAccess(prop);
  return prop->GetOrd(obj);
}

void SetOrdProp(TObject* obj, const TPropInfo* prop, int64_t value) {
  if (!prop->SetOrd) NoAccess(prop);
  prop->SetOrd(obj, value);
}

double GetFloatProp(const TObject* obj, const TPropInfo* prop) {
  if (!prop->GetFloat) NoAccess(prop);
  return prop->GetFloat(obj);
}

void SetFloatProp(TObject* obj, const TPropInfo* prop, double value) {
  if (!prop->SetFloat) NoAccess(prop);
  prop->SetFloat(obj, value);
}

std::string GetStrProp(const TObject* obj, const TPropInfo* prop) {
  if (!prop->GetStr) NoAccess(prop);
  return prop->GetStr(obj);
}

void SetStrProp(TObject* obj, const TPropInfo* prop, const std::string& value) {
  if (!prop->SetStr) NoAccess(prop);
  prop->SetStr(obj, value);
}

TObject* GetObjectProp(const TObject* obj, const TPropInfo* prop) {
  if (!prop->GetObj) NoAccess(prop);
  return prop->GetObj(obj);
}

void SetObjectProp(TObject* obj, const TPropInfo* prop, TObject* value) {
  if (!prop->SetObj) NoAccess(prop);
  prop->SetObj(obj, value);
}

TMethod GetMethodProp(const TObject* obj, const TPropInfo* prop) {
  if (!prop->GetMethod) NoAccess(prop);
  return prop->GetMethod(obj);
}

void SetMethodProp(TObject* obj, const TPropInfo* prop, const TMethod& value) {
  if (!prop->SetMethod) NoAccess(prop);
  prop->SetMethod(obj, value);
}

bool GetFlagProp(const TObject* obj, std::string_view name) {
  const TPropInfo* p = GetPropInfo(obj, name);
  // GetOrd is tested before the call, so a property without an ordinal getter reads as false
  // instead of throwing as GetOrdProp would.
  return p && p->GetOrd && p->GetOrd(obj) != 0;
}

bool IsStoredProp(const TObject* obj, const TPropInfo* prop) {
  // A per-object stored function, when present, overrides the static Stored flag.
  if (prop->IsStoredFn) return prop->IsStoredFn(obj);
  return prop->Stored;
}

bool IsDefaultPropValue(const TObject* obj, const TPropInfo* prop) {
  // Properties with NoDefault or without an ordinal getter never count as default, so float,
  // string and object properties always report false here.
  if (prop->Default == NoDefault || !prop->GetOrd) return false;
  return prop->GetOrd(obj) == prop->Default;
}

std::string GetEnumName(const TTypeInfo* type, int64_t value) {
  const TTypeInfo* e = type ? type->Enumeration() : nullptr;
  // Out-of-range values and types without an enumeration fall back to the decimal number, e.g.
  // value 7 of a three-name enumeration gives "7".
  if (!e || value < 0 || value >= int64_t(e->EnumNames.size())) return std::to_string(value);
  return e->EnumNames[size_t(value)];
}

int64_t GetEnumValue(const TTypeInfo* type, std::string_view name) {
  const TTypeInfo* e = type ? type->Enumeration() : nullptr;
  if (!e) return -1;
  // Sets search from 0 up to their enumeration's MaxValue; other types search only their own
  // MinValue..MaxValue window. The loop also stops at the end of the name list.
  int64_t lo = type->Kind == tkSet ? 0 : type->MinValue;
  int64_t hi = type->Kind == tkSet ? e->MaxValue : type->MaxValue;
  for (int64_t i = lo; i <= hi && i < int64_t(e->EnumNames.size()); ++i)
    if (SameText(e->EnumNames[size_t(i)], name)) return i;
  return -1;
}

std::string SetToString(const TTypeInfo* setType, int64_t value, bool brackets) {
  const TTypeInfo* e = setType->Enumeration();
  std::string out;
  // Bit i of value marks member i, scanned in member order and capped at 64 so the shift stays
  // defined. Example: value 5 (bits 0 and 2) of TFontStyle gives "fsBold,fsUnderline", or
  // "[fsBold,fsUnderline]" with brackets.
  for (int64_t i = 0; e && i <= e->MaxValue && i < 64; ++i)
    if ((uint64_t(value) >> i) & 1u) {
      if (!out.empty()) out += ',';
      out += GetEnumName(e, i);
    }
  return brackets ? "[" + out + "]" : out;
}

int64_t StringToSet(const TTypeInfo* setType, std::string_view text) {
  const TTypeInfo* e = setType->Enumeration();
  size_t i = 0, n = text.size();
  // Blanks, commas and an optional opening bracket only separate words, and parsing ends at ']' or
  // the end of text, so "[a, b]", "a,b" and "a b" give the same bits.
  auto blank = [&](char c) { return c == ' ' || c == '\t'; };
  while (i < n && blank(text[i])) ++i;
  if (i < n && text[i] == '[') ++i;
  int64_t result = 0;
  while (i < n) {
    while (i < n && (blank(text[i]) || text[i] == ',')) ++i;
    if (i >= n || text[i] == ']') break;
    size_t start = i;
    while (i < n && !blank(text[i]) && text[i] != ',' && text[i] != ']') ++i;
    std::string_view word = text.substr(start, i - start);
    // Every word must name a member: an unknown word throws instead of being skipped, while a
    // repeated word just sets the same bit again.
    int64_t v = GetEnumValue(e, word);
    if (v < 0)
      throw EToolkitError("EPropertyConvertError", FormatMessage("Invalid property element: %s", std::string(word)));
    // Member index v becomes bit v, the inverse of SetToString; e.g. "fsItalic fsStrikeOut" gives
    // 2 | 8 = 10.
    result |= int64_t(1) << v;
  }
  return result;
}

std::string GetPropText(const TObject* obj, std::string_view name) {
  const TPropInfo* p = GetPropInfo(obj, name);
  if (!p) throw EToolkitError("EPropertyError", FormatMessage("Property %s does not exist", std::string(name)));
  // The text form is chosen by property kind; object properties and any kind not listed reach the
  // default and throw.
  switch (p->Kind()) {
    case tkEnumeration: return GetEnumName(p->PropType, GetOrdProp(obj, p));
    case tkSet: return SetToString(p->PropType, GetOrdProp(obj, p));
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkInt64: return std::to_string(GetOrdProp(obj, p));
    case tkFloat: {
      char buf[64];
      // %.15g keeps up to 15 significant digits, e.g. 0.1 prints as "0.1" and 1e20 as "1e+20".
      std::snprintf(buf, sizeof buf, "%.15g", GetFloatProp(obj, p));
      return buf;
    }
    case tkString:
    case tkLString:
    case tkWString: return GetStrProp(obj, p);
    // Method properties yield the event type's name, such as "TNotifyEvent", not the assigned
    // handler.
    case tkMethod: return p->PropType->Name;
    default: throw EToolkitError("EPropertyError", FormatMessage("Invalid property type: %s", p->PropType->Name));
  }
}

void SetPropText(TObject* obj, std::string_view name, std::string_view text) {
  const TPropInfo* p = GetPropInfo(obj, name);
  if (!p) throw EToolkitError("EPropertyError", FormatMessage("Property %s does not exist", std::string(name)));
  std::string s(text);
  // Parses the whole text as a double and truncates toward zero, so "3.9" gives 3 and "-2.5" gives
  // -2; empty text or trailing characters throw EConvertError. Int64 types skip the range check,
  // while all other types must stay within MinValue..MaxValue or ERangeError is thrown.
  auto number = [&]() -> int64_t {
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (s.empty() || *end) throw EToolkitError("EConvertError", FormatMessage("'%s' is not a valid integer value", s));
    int64_t v = int64_t(std::trunc(d));
    if (p->PropType->Kind != tkInt64 && (v < p->PropType->MinValue || v > p->PropType->MaxValue))
      throw EToolkitError("ERangeError", "Range check error");
    return v;
  };
  switch (p->Kind()) {
    case tkEnumeration: {
      // Identifiers take precedence; only text naming no member is parsed as a number, which then
      // goes through the range check.
      int64_t v = GetEnumValue(p->PropType, s);
      if (v < 0) v = number();
      SetOrdProp(obj, p, v);
      break;
    }
    case tkSet: SetOrdProp(obj, p, StringToSet(p->PropType, s)); break;
    case tkInteger:
    case tkInt64: SetOrdProp(obj, p, number()); break;
    case tkChar:
    // A one-character text stores that character's byte code (0..255), and longer text is read as
    // a number, so "7" stores the code of '7' while "55" stores 55.
    case tkWChar: SetOrdProp(obj, p, s.size() == 1 ? (unsigned char)s[0] : number()); break;
    // Float text goes straight to strtod, so text it cannot parse sets 0.0 instead of throwing.
    case tkFloat: SetFloatProp(obj, p, std::strtod(s.c_str(), nullptr)); break;
    case tkString:
    case tkLString:
    case tkWString: SetStrProp(obj, p, s); break;
    default: throw EToolkitError("EPropertyError", FormatMessage("Invalid property type: %s", p->PropType->Name));
  }
}

}  // namespace qv
