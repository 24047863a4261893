/*
 * Writes a component tree in the binary component format. WriteToString runs a temporary writer
 * over a TBinaryWriter, and WriteDescendent stores the root and writes the signature.
 * WriteComponent then emits each component's header, its properties and its children, recursing
 * through GetChildren. WriteProperty encodes each published property by kind. It writes
 * sub-objects under a dotted prefix held in propPath_, and collections as lists of item records.
 * root_ decides how component references are named.
 */
#include "toolkit/streaming/twriter.h"

#include <cmath>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/tcollection.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/tidentmap.h"
#include "toolkit/kernel/tutf16.h"
#include "toolkit/streaming/tbinarywriter.h"
#include "toolkit/streaming/tdefinedproperties.h"
#include "toolkit/streaming/tvaluetype.h"

namespace qv {

namespace {

// A property taken from the parent (ParentFont, ParentColor, ParentBiDiMode, ParentCtl3D …
// set) is the parent's, not the control's: it is not stored.
bool InheritedFromParent(const TPersistent* instance, const TPropInfo* prop) {
  // For a property such as Font this looks up ParentFont; a nonzero ordinal of that enumeration
  // means the value comes from the parent.
  const TPropInfo* flag = instance->ClassInfo()->FindProp("Parent" + prop->Name);
  return flag && flag->Kind() == tkEnumeration && flag->GetOrd && flag->GetOrd(instance) != 0;
}

bool IsDateType(const TTypeInfo* t) {
  // Dates are float properties, told apart only by their type name, compared without case.
  return SameText(t->Name, "TDateTime") || SameText(t->Name, "TDate") || SameText(t->Name, "TTime");
}

}  // namespace

std::string TWriter::WriteToString(TComponent* root) {
  TBinaryWriter out;
  TWriter(out).WriteDescendent(root);
  return out.Take();
}

void TWriter::WriteDescendent(TComponent* root) {
  // root_ must be set first: ComponentValue compares references against it, and GetChildren
  // receives it.
  root_ = root;
  out_.WriteSignature();
  WriteComponent(root);
}

void TWriter::WriteComponent(TComponent* component) {
  // Zero flags: headers are never marked inherited, inline or with a child position.
  out_.WritePrefix(0, 0);
  out_.WriteStr(component->ClassName());
  out_.WriteStr(component->Name());
  WriteProperties(component, 0);
  // This end closes the property list; the one after the children closes the child list.
  out_.WriteListEnd();
  component->GetChildren([this](TComponent* child) { WriteComponent(child); }, root_);
  out_.WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* instance, int depth) {
  // Depth grows by one for each sub-object or collection level; past MaxFilerDepth, writing
  // throws.
  if (depth > MaxFilerDepth) throw EToolkitError("EWriteError", "Stream write error");
  for (const TPropInfo* prop : instance->ClassInfo()->Props()) {
    // The name is the header's; it is never a property of the stream.
    if (SameText(prop->Name, "Name") && prop->DeclaringClass == &TComponent::StaticClassInfo()) continue;
    if (!IsStoredProp(instance, prop) || InheritedFromParent(instance, prop) || !instance->StoresProperty(prop))
      continue;
    WriteProperty(instance, prop, depth);
  }
  // Defined properties follow the published ones within the same property list.
  TDefinedProperties::Write(*this, instance);
}

void TWriter::WriteCollection(TCollection* items, int depth) {
  out_.WriteValue(vaCollection);
  // Item properties are named without the collection's path.
  std::string saved = std::move(propPath_);
  propPath_.clear();
  for (int i = 0; i < items->Count(); ++i) {
    out_.WriteListBegin();
    WriteProperties(items->Items(i), depth);
    out_.WriteListEnd();
  }
  out_.WriteListEnd();
  // Restoring the saved path lets properties after the collection keep the outer prefix.
  propPath_ = std::move(saved);
}

std::string TWriter::ComponentValue(TComponent* component) const {
  // A reference owned by the root is written as its bare name, and the root itself as "Owner". Any
  // other named component becomes "OwnerName.Name", or "Name.Owner" without a named owner. An
  // empty result makes WriteProperty skip the property.
  if (component->Owner() == root_) return component->Name();
  if (component == root_) return "Owner";
  if (component->Owner() && !component->Owner()->Name().empty() && !component->Name().empty())
    return component->Owner()->Name() + "." + component->Name();
  if (!component->Name().empty()) return component->Name() + ".Owner";
  return "";
}

void TWriter::WriteProperty(TPersistent* instance, const TPropInfo* prop, int depth) {
  const TTypeInfo* type = prop->PropType;
  TTypeKind kind = prop->Kind();
  // Only properties that can be read back: a setter, or a sub-object reached by its getter.
  if (!prop->Readable()) return;
  if (!prop->Writable()) return;
  std::string name = propPath_ + prop->Name;
  switch (kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkSet: {
      int64_t v = GetOrdProp(instance, prop);
      // A value is omitted only when a default is declared and matches, e.g. Default 0 with value
      // 0.
      if (prop->Default != NoDefault && v == prop->Default) return;
      out_.WriteStr(name);
      std::string ident;
      if (kind == tkInteger) {
        // Integers with an identifier mapping are written as that identifier, otherwise as a
        // number.
        if (TIdentMap::IntToIdent(type, v, ident))
          out_.WriteIdent(ident);
        else
          out_.WriteInteger(v);
      } else if (kind == tkChar) {
        // Only the low byte of the ordinal becomes the one-character string.
        out_.WriteString(std::string(1, char(v)));
      } else if (kind == tkWChar) {
        out_.WriteWideString(std::u16string(1, char16_t(v)));
      } else if (kind == tkEnumeration) {
        out_.WriteIdent(GetEnumName(type, v));
      } else {
        out_.WriteValue(vaSet);
        const TTypeInfo* e = type->Enumeration();
        // Each set bit up to the enumeration's maximum (at most 64) writes its name; e.g. 5 writes
        // the names of 0 and 2. An empty string ends the set.
        for (int64_t i = 0; e && i <= e->MaxValue && i < 64; ++i)
          if ((uint64_t(v) >> i) & 1u) out_.WriteStr(GetEnumName(e, i));
        out_.WriteStr("");
      }
      return;
    }
    case tkInt64: {
      int64_t v = GetOrdProp(instance, prop);
      // Int64 and float values treat zero as the default, whatever prop->Default says.
      if (v == 0) return;
      out_.WriteStr(name);
      out_.WriteInteger(v);
      return;
    }
    case tkFloat: {
      double v = GetFloatProp(instance, prop);
      if (v == 0) return;
      out_.WriteStr(name);
      // Currency is scaled by 10000 and rounded, so 1.23456 is stored as 12346.
      if (type->FloatType == ftSingle)
        out_.WriteSingle(float(v));
      else if (type->FloatType == ftCurr)
        out_.WriteCurrency(std::llround(v * 10000));
      else if (IsDateType(type))
        out_.WriteDate(v);
      else
        out_.WriteFloat(v);
      return;
    }
    case tkString:
    case tkLString:
    case tkWString: {
      std::string v = GetStrProp(instance, prop);
      // Empty strings are omitted; wide strings are converted from UTF-8 to UTF-16.
      if (v.empty()) return;
      out_.WriteStr(name);
      if (kind == tkWString)
        out_.WriteWideString(TUtf16::FromUtf8(v));
      else
        out_.WriteString(v);
      return;
    }
    case tkClass: {
      TObject* obj = GetObjectProp(instance, prop);
      if (!obj) return;
      if (auto* comp = As<TComponent>(obj)) {
        std::string value = ComponentValue(comp);
        if (value.empty()) return;
        out_.WriteStr(name);
        out_.WriteIdent(value);
      } else if (auto* items = As<TCollection>(obj)) {
        // Empty collections are not written at all.
        if (items->Count() == 0) return;
        out_.WriteStr(name);
        WriteCollection(items, depth + 1);
      } else if (auto* sub = As<TPersistent>(obj)) {
        std::string saved = propPath_;
        // Sub-object properties are written flat under this prefix, e.g. "Font.Color", with no
        // header of their own.
        propPath_ = name + ".";
        WriteProperties(sub, depth + 1);
        propPath_ = saved;
      }
      return;
    }
    default:
      // Events have no method names to write; other kinds are not streamed.
      return;
  }
}

}  // namespace qv
