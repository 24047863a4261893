/*
 * Reads and writes published properties by name through the toolkit's property records.
 * findProperty resolves the name through the object's class info; propertyGet and propertySet then
 * switch on the property type's kind and call the getter or setter that matches it. Reads turn
 * ordinals into names where they can (enumeration identifiers, set text through setToText) and
 * objects into handles. Writes convert the incoming Variant back, truncating numbers and checking
 * them against the type's range. A kind that is not handled, or one with no accessor, ends in
 * invalidType.
 */
#include "bridge/propertyengine.h"

#include <cmath>

#include "bridge/objecthandles.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/propinfo.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/tobject.h"

namespace qv::bridge {
namespace {

// Names the property's type in the message, or "?" when the record carries no type.
[[noreturn]] void invalidType(const TPropInfo& p) {
  throw PropertyError("Invalid property type: " + (p.PropType ? p.PropType->Name : std::string("?")));
}

// Turns a missing property into a PropertyError, so the get and set paths can use the record
// without a null check. Dotted names also land here, since findProperty refuses them.
const TPropInfo& existing(const TObject* obj, std::string_view name) {
  const TPropInfo* p = findProperty(obj, name);
  if (!p) throw PropertyError("Property " + std::string(name) + " does not exist");
  return *p;
}

// Drops the fraction toward zero: 3.9 gives 3 and -3.9 gives -3. Infinity, NaN and magnitudes past
// 9.2e18 throw before the cast, because int64_t reaches only about 9.22e18 and converting a larger
// double is undefined.
int64_t truncated(const Variant& v) {
  double d = std::trunc(v.toFloat());
  if (!std::isfinite(d) || std::fabs(d) > 9.2e18) throw PropertyError("Range check error");
  return int64_t(d);
}

// An Int64 type whose MinValue is not below its MaxValue counts as unbounded and passes any value.
// Every other value must lie within [MinValue, MaxValue], so a type ranged 0..255 throws for 256.
int64_t rangeChecked(const TPropInfo& p, int64_t v) {
  const TTypeInfo& t = *p.PropType;
  if (t.Kind == tkInt64 && t.MinValue >= t.MaxValue) return v;  // the full 64-bit range
  if (v < t.MinValue || v > t.MaxValue) throw PropertyError("Range check error");
  return v;
}

// The code of a string of exactly one character (UTF-8), or -1.
int64_t singleCharCode(const std::string& s) {
  // An empty string is not one character.
  if (s.empty()) return -1;
  auto c = static_cast<unsigned char>(s[0]);
  // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
  // four. Any other lead byte gives 0 and so -1. The whole string must be that one sequence, so
  // "ab" gives -1.
  size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || len != s.size()) return -1;
  // Keeps the lead byte's payload bits and appends six bits from each following byte: "é" as C3 A9
  // gives (0x03 << 6) | 0x29 = 0xE9.
  int64_t code = len == 1 ? c : c & (0x3F >> (len - 1));
  for (size_t i = 1; i < len; ++i) code = (code << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return code;
}

// A null type or an unmatched id gives -1; names are compared ignoring case.
int enumIndex(const TTypeInfo* e, std::string_view id) {
  for (size_t i = 0; e && i < e->EnumNames.size(); ++i)
    if (SameText(e->EnumNames[i], id)) return int(i);
  return -1;
}

// Only these three integer kinds count as a mask, so any other non-null value, floats included, is
// parsed by propertySet as set text.
bool isIntegerValue(const Variant& v) {
  return v.type() == VarType::Int32 || v.type() == VarType::Int16 || v.type() == VarType::UInt8;
}

}  // namespace

const TPropInfo* findProperty(const TObject* obj, std::string_view name) {
  // A null object or a name containing a dot finds nothing; otherwise the class info's FindProp
  // decides.
  if (!obj || name.find('.') != std::string_view::npos) return nullptr;
  return obj->ClassInfo()->FindProp(name);
}

std::string setToText(const TPropInfo& p, int64_t mask) {
  const TTypeInfo* e = p.PropType->Enumeration();
  std::string out;
  // Bit i stands for the i-th name, and bits past the name count or past bit 63 are ignored. With
  // names A, B and C, mask 5 gives "A,C".
  for (size_t i = 0; e && i < e->EnumNames.size() && i < 64; ++i) {
    if (!(uint64_t(mask) & (uint64_t(1) << i))) continue;
    if (!out.empty()) out += ',';
    out += e->EnumNames[i];
  }
  return out;
}

int64_t textToSet(const TPropInfo& p, std::string_view text) {
  const TTypeInfo* e = p.PropType->Enumeration();
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  // Leading spaces and one optional '[' are skipped; after that, spaces and commas both separate
  // items.
  if (i < n && text[i] == '[') ++i;
  int64_t mask = 0;
  while (i < n) {
    while (i < n && (text[i] == ' ' || text[i] == ',')) ++i;
    // A ']' ends the list, and only spaces may follow it: "[a] b" throws naming "b". Without a
    // bracket the text simply runs out, so "a,b" and "[a,b" parse the same.
    if (i < n && text[i] == ']') {
      ++i;
      while (i < n && text[i] == ' ') ++i;
      if (i != n) throw PropertyError("Invalid property element: " + std::string(text.substr(i)));
      break;
    }
    size_t start = i;
    while (i < n && text[i] != ' ' && text[i] != ',' && text[i] != ']') ++i;
    // Reached only at the end of the text after trailing separators, and the loop then ends.
    if (i == start) continue;
    std::string_view id = text.substr(start, i - start);
    int idx = enumIndex(e, id);
    if (idx < 0) throw PropertyError("Invalid property element: " + std::string(id));
    // Each identifier sets its bit, and a repeat changes nothing. With names A, B and C, "[B, A]"
    // gives 3.
    mask |= int64_t(1) << idx;
  }
  return mask;
}

Variant propertyGet(const TObject* obj, std::string_view name) {
  const TPropInfo& p = existing(obj, name);
  const TTypeInfo& t = *p.PropType;
  switch (t.Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
      // Integer and character ordinals are narrowed to 32 bits.
      if (!p.GetOrd) break;
      return Variant::int32(int32_t(p.GetOrd(obj)));
    case tkClass:
      if (!p.GetObj) break;
      // Objects come back as their handle, also narrowed to 32 bits; a null object gives 0.
      return Variant::int32(int32_t(handleOf(p.GetObj(obj))));
    case tkEnumeration: {
      if (!p.GetOrd) break;
      int64_t v = p.GetOrd(obj);
      const TTypeInfo* e = t.Enumeration();
      // An ordinal inside the name list comes back as its identifier, and one outside it as the
      // bare number.
      if (e && v >= 0 && v < int64_t(e->EnumNames.size())) return Variant::bytes(e->EnumNames[size_t(v)]);
      return Variant::int32(int32_t(v));
    }
    case tkSet:
      if (!p.GetOrd) break;
      return Variant::bytes(setToText(p, p.GetOrd(obj)));
    case tkFloat:
      if (!p.GetFloat) break;
      return Variant::real(p.GetFloat(obj));
    case tkString:
    case tkLString:
      if (!p.GetStr) break;
      return Variant::bytes(p.GetStr(obj));
    case tkWString:
      if (!p.GetStr) break;
      return Variant::wideUtf8(p.GetStr(obj));
    case tkInt64:
      if (!p.GetOrd) break;
      return Variant::int64(p.GetOrd(obj));
    // Events give their type's name; no getter is called.
    case tkMethod: return Variant::bytes(t.Name);
    default: break;
  }
  // Reached for a kind that is not handled or one whose getter is missing.
  invalidType(p);
}

void propertySet(TObject* obj, std::string_view name, const Variant& value) {
  const TPropInfo& p = existing(obj, name);
  TEventScope busy(obj);  // a setter's events (Visible: OnShow, Text: OnChange) may free it
  const TTypeInfo& t = *p.PropType;
  switch (t.Kind) {
    case tkInteger:
    case tkInt64:
      if (!p.SetOrd) break;
      // Numbers are truncated before the range check, so 2.7 writes 2.
      p.SetOrd(obj, rangeChecked(p, truncated(value)));
      return;
    case tkChar:
    case tkWChar: {
      if (!p.SetOrd) break;
      // A one-character string writes its code point, so "A" writes 65. Any other value, longer
      // strings included, goes through truncated.
      int64_t code =
          (value.type() == VarType::Bytes || value.type() == VarType::Wide) ? singleCharCode(value.rawBytes()) : -1;
      p.SetOrd(obj, rangeChecked(p, code >= 0 ? code : truncated(value)));
      return;
    }
    case tkEnumeration: {
      if (!p.SetOrd) break;
      // Text must match an identifier, case ignored, and an unknown one throws with the text. A
      // Bool writes 0 or 1 with no range check. Anything else is truncated and then checked.
      if (value.type() == VarType::Bytes || value.type() == VarType::Wide) {
        int idx = enumIndex(t.Enumeration(), value.rawBytes());
        if (idx < 0) throw PropertyError("Invalid property element: " + value.rawBytes());
        p.SetOrd(obj, rangeChecked(p, idx));
      } else if (value.type() == VarType::Bool) {
        p.SetOrd(obj, value.rawInt() ? 1 : 0);
      } else {
        p.SetOrd(obj, rangeChecked(p, truncated(value)));
      }
      return;
    }
    case tkSet:
      if (!p.SetOrd) break;
      // A small integer is the mask itself, taken as unsigned 32 bits, so -1 sets the low 32 bits.
      // Null clears the set, and anything else is parsed as set text.
      if (isIntegerValue(value))
        p.SetOrd(obj, int64_t(uint32_t(value.rawInt())));
      else if (value.isNull())
        p.SetOrd(obj, 0);
      else
        p.SetOrd(obj, textToSet(p, value.toString()));
      return;
    case tkFloat:
      if (!p.SetFloat) break;
      // Floats are written as converted, with no range check.
      p.SetFloat(obj, value.toFloat());
      return;
    case tkString:
    case tkLString:
    case tkWString:
      if (!p.SetStr) break;
      // Null writes an empty string.
      p.SetStr(obj, value.isNull() ? std::string() : value.toString());
      return;
    default: break;
  }
  invalidType(p);
}

std::string propertyList(const TObject* obj) {
  std::string out;
  if (!obj) return out;
  // Names follow the order of the class info's Props().
  for (const TPropInfo* p : obj->ClassInfo()->Props()) {
    out += p->Name;
    out += "\r\n";
  }
  return out;
}

}  // namespace qv::bridge
