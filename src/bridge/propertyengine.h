// By-name access to the published properties of any object, over the toolkit's run-time
// type information. Failures throw PropertyError with the toolkit's message.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/variant.h"

namespace qv {
class TObject;
class TPropInfo;
}  // namespace qv

namespace qv::bridge {

struct PropertyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The published property of that name (ASCII case ignored, no dotted paths), or null.
const TPropInfo* findProperty(const TObject* obj, std::string_view name);

// Reads a property, names preferred to numbers: enumerations as identifiers, sets as
// identifiers joined by commas, objects as handles, events as their type's name.
Variant propertyGet(const TObject* obj, std::string_view name);
// Writes a property from a native value, converted by the property's kind.
void propertySet(TObject* obj, std::string_view name, const Variant& value);

// The published property names in property-index order, each followed by CR LF.
std::string propertyList(const TObject* obj);

// Set text: identifiers of the members of mask, in member order, comma-separated.
std::string setToText(const TPropInfo& p, int64_t mask);
// Parses "[a, b]", "a,b" or "a b"; throws for an unknown identifier.
int64_t textToSet(const TPropInfo& p, std::string_view text);

}  // namespace qv::bridge
