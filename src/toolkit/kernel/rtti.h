// Access to published properties through the class information (property engine's base layer).
//
// Getters and setters call the property's accessors; they throw EToolkitError when the property
// has no accessor of that kind or the object refuses the value.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "toolkit/kernel/propinfo.h"
#include "toolkit/kernel/tobject.h"

namespace qv {

const TPropInfo* GetPropInfo(const TObject* obj, std::string_view name);
inline const TPropInfo* GetPropInfo(const TClassInfo* cls, std::string_view name) { return cls->FindProp(name); }
// Published properties in property-index order (ancestors first).
inline const std::vector<const TPropInfo*>& GetPropList(const TClassInfo* cls) { return cls->Props(); }

int64_t GetOrdProp(const TObject* obj, const TPropInfo* prop);
void SetOrdProp(TObject* obj, const TPropInfo* prop, int64_t value);
double GetFloatProp(const TObject* obj, const TPropInfo* prop);
void SetFloatProp(TObject* obj, const TPropInfo* prop, double value);
std::string GetStrProp(const TObject* obj, const TPropInfo* prop);
void SetStrProp(TObject* obj, const TPropInfo* prop, const std::string& value);
TObject* GetObjectProp(const TObject* obj, const TPropInfo* prop);
void SetObjectProp(TObject* obj, const TPropInfo* prop, TObject* value);
TMethod GetMethodProp(const TObject* obj, const TPropInfo* prop);
void SetMethodProp(TObject* obj, const TPropInfo* prop, const TMethod& value);
bool IsStoredProp(const TObject* obj, const TPropInfo* prop);
// A published ordinal property by name as a flag: false when obj is null, its class publishes
// no readable property of that name, or the value is 0.
bool GetFlagProp(const TObject* obj, std::string_view name);
// True when the property holds its declared default (ordinal and set kinds).
bool IsDefaultPropValue(const TObject* obj, const TPropInfo* prop);

// Enumeration identifiers (case-insensitive lookup; -1 when unknown).
std::string GetEnumName(const TTypeInfo* type, int64_t value);
int64_t GetEnumValue(const TTypeInfo* type, std::string_view name);
// Set text: member identifiers in member order joined by "," (optionally in brackets).
std::string SetToString(const TTypeInfo* setType, int64_t value, bool brackets = false);
// Parses "[a, b]", "a,b" or "a b"; throws EToolkitError "Invalid property element: %s".
int64_t StringToSet(const TTypeInfo* setType, std::string_view text);

// Text form of any readable non-object property (enumerations by identifier, sets as text,
// methods by their type name) and the reverse. Convenience for tests, tools and streaming.
std::string GetPropText(const TObject* obj, std::string_view name);
void SetPropText(TObject* obj, std::string_view name, std::string_view text);

}  // namespace qv
