/*
 * Rebuilds a component tree from the binary stream. ReadRootComponent reads the header, then
 * ReadData reads each object's property list and then its child list, and ReadComponent creates or
 * finds each child and recurses. owner_ and parent_ hold the owner and parent for the children
 * being read, and are restored on the way out. Object references read as identifiers are queued
 * and resolved only after the whole tree is read; deferred integers are applied next, and Loaded
 * runs last. The class and global lookups are process-wide hooks shared by every reader.
 */
#include "toolkit/streaming/treader.h"

#include <algorithm>
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/tcollection.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/tidentmap.h"
#include "toolkit/kernel/tutf16.h"
#include "toolkit/streaming/tdefinedproperties.h"
#include "toolkit/streaming/tvaluetype.h"

namespace qv {

namespace {

// A function-local static exists on first use and is shared by all readers.
TReader::FindClassFn& FindClassHook() {
  static TReader::FindClassFn fn;
  return fn;
}

TReader::FindGlobalFn& FindGlobalHook() {
  static TReader::FindGlobalFn fn;
  return fn;
}

[[noreturn]] void ReadError(const std::string& message) { throw EToolkitError("EReadError", message); }

// "Name", "Name.Sub" or "Owner" relative to a component.
TComponent* FindNested(TComponent* root, std::string_view path) {
  // Each path segment is looked up among the current component's components. A segment "Owner"
  // that no component is named stays on the current component, so "Owner.Button1" from the root
  // finds the same component as "Button1".
  if (!root || path.empty()) return nullptr;
  TComponent* current = root;
  while (!path.empty()) {
    size_t dot = path.find('.');
    std::string_view name = path.substr(0, dot);
    TComponent* found = current->FindComponent(name);
    if (!found && SameText(name, "Owner")) found = current;
    if (!found) return nullptr;
    current = found;
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return current;
}

}  // namespace

void TReader::SetFindClass(FindClassFn fn) { FindClassHook() = std::move(fn); }
void TReader::SetFindGlobalComponent(FindGlobalFn fn) { FindGlobalHook() = std::move(fn); }

const TClassInfo* TReader::FindComponentClass(const std::string& name) const {
  // An installed hook replaces the default class registry entirely.
  const TClassInfo* cls = FindClassHook() ? FindClassHook()(name) : TClassInfo::Find(name);
  if (!cls || !cls->IsComponentClass())
    throw EToolkitError("EClassNotFound", FormatMessage("Class %s not found", name));
  return cls;
}

// Tries base, base_1, base_2 and so on until no other global component holds the name; a match
// with the root itself counts as free. With no hook the base name is returned unchanged.
std::string TReader::FindUniqueName(const std::string& base) const {
  if (!FindGlobalHook()) return base;
  std::string name = base;
  for (int i = 1;; ++i) {
    TComponent* other = FindGlobalHook()(name);
    if (!other || other == root_) return name;
    name = base + "_" + std::to_string(i);
  }
}

TComponent* TReader::ReadRootComponent(TComponent* root) {
  in_.ReadSignature();
  uint8_t flags = 0;
  int64_t position = 0;
  in_.ReadPrefix(flags, position);
  // Only a root created here is deleted if reading fails.
  bool created = root == nullptr;
  try {
    if (created) {
      const TClassInfo* cls = FindComponentClass(in_.ReadStr());
      root = cls->CreateComponent(nullptr);
      if (!root) throw EToolkitError("EClassNotFound", FormatMessage("Class %s not found", cls->Name()));
      root->SetLoading(true);
      root_ = root;
      root->SetName(in_.ReadStr());
    } else {
      in_.ReadStr();  // the stream's class name is not checked
      root_ = root;
      root->SetLoading(true);
      root->SetName(FindUniqueName(in_.ReadStr()));
    }
    owner_ = root;
    // The root goes first in loaded_, and children follow as each finishes reading, so Loaded
    // reaches the root first.
    loaded_.push_back(root);
    ReadData(root);
    // Fixups run after the whole tree so forward references resolve, and deferred values run after
    // them.
    FixupReferences();
    for (const Deferred& d : deferred_) SetOrdProp(d.instance, d.prop, d.value);
    deferred_.clear();
  } catch (...) {
    fixups_.clear();
    deferred_.clear();
    if (created) {
      delete root;
    } else {
      CallLoaded(true);
    }
    throw;
  }
  CallLoaded(false);
  return root;
}

void TReader::CallLoaded(bool afterError) {
  // After an error, components freed on the way out are no longer among the root's.
  for (TComponent* c : loaded_) {
    // After an error, a component other than the root is called only while it is still among the
    // root's components.
    if (afterError && c != root_) {
      bool alive = false;
      for (int i = 0; i < root_->ComponentCount() && !alive; ++i) alive = root_->Components(i) == c;
      if (!alive) continue;
    }
    try {
      c->Loaded();
    } catch (...) {
      // On success, the first exception from Loaded propagates and the later components are not
      // called.
      if (!afterError) throw;
    }
  }
  loaded_.clear();
}

void TReader::ReadData(TComponent* instance) {
  // The depth cap bounds recursion on deeply nested streams. The properties are read first, then
  // the children.
  if (++depth_ > MaxFilerDepth) ReadError("Invalid stream format");
  while (!in_.EndOfList()) ReadProperty(instance);
  in_.ReadListEnd();
  TComponent* oldParent = parent_;
  TComponent* oldOwner = owner_;
  // Children take their parent and owner from this instance, and the owner falls back to the root.
  parent_ = instance->GetChildParent();
  owner_ = instance->GetChildOwner();
  if (!owner_) owner_ = root_;
  try {
    while (!in_.EndOfList()) ReadComponent();
    in_.ReadListEnd();
  } catch (...) {
    // Restoring these keeps the caller's context intact when the exception propagates.
    parent_ = oldParent;
    owner_ = oldOwner;
    --depth_;
    throw;
  }
  parent_ = oldParent;
  owner_ = oldOwner;
  --depth_;
}

TComponent* TReader::ReadComponent() {
  uint8_t flags = 0;
  int64_t position = 0;
  in_.ReadPrefix(flags, position);
  std::string className = in_.ReadStr();
  std::string name = in_.ReadStr();
  TComponent* result = nullptr;
  bool created = false;
  // An inherited entry names a component that already exists under the owner; its stream class
  // name is not used.
  if (flags & ffInherited) {
    result = owner_ ? owner_->FindComponent(name) : nullptr;
    if (!result) ReadError("Ancestor for '" + name + "' not found");
  } else {
    const TClassInfo* cls = FindComponentClass(className);
    result = cls->CreateComponent(owner_);
    if (!result) throw EToolkitError("EClassNotFound", FormatMessage("Class %s not found", className));
    created = true;
  }
  try {
    result->SetLoading(true);
    if (created) {
      // The parent is set before the name and properties.
      if (parent_) result->SetParentComponent(parent_);
      result->SetName(name);
    }
    ReadData(result);
    // With ffChildPos, the prefix position reorders the component among its parent's children.
    if (flags & ffChildPos)
      if (TComponent* parent = result->GetParentComponent()) parent->SetChildOrder(result, int(position));
    // A component reached again is listed only once, so Loaded runs on it once.
    if (std::find(loaded_.begin(), loaded_.end(), result) == loaded_.end()) loaded_.push_back(result);
  } catch (...) {
    // Only a component created here is unlisted and freed; an inherited one stays.
    if (created) {
      loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), result), loaded_.end());
      delete result;
    }
    throw;
  }
  return result;
}

void TReader::ReadProperty(TPersistent* instance) {
  // A dotted path such as "Font.Style" walks object properties holding TPersistent values; the
  // last segment names the property that is set.
  std::string path = in_.ReadStr();
  try {
    TPersistent* target = instance;
    std::string_view rest = path;
    size_t dot;
    while ((dot = rest.find('.')) != std::string_view::npos) {
      std::string name(rest.substr(0, dot));
      const TPropInfo* prop = target->ClassInfo()->FindProp(name);
      if (!prop) ReadError(FormatMessage("Property %s does not exist", name));
      // Only a class property with a getter yields an object; anything else ends the path with an
      // error.
      TObject* value = prop->Kind() == tkClass && prop->GetObj ? GetObjectProp(target, prop) : nullptr;
      auto* sub = As<TPersistent>(value);
      if (!sub) {
        in_.SkipValue();
        ReadError("Invalid property path");
      }
      target = sub;
      rest = rest.substr(dot + 1);
    }
    std::string name(rest);
    // The published property is tried first, then the defined properties, otherwise the property
    // does not exist.
    if (const TPropInfo* prop = target->ClassInfo()->FindProp(name))
      ReadPropValue(target, prop);
    else if (!TDefinedProperties::Read(*this, target, name))
      ReadError(FormatMessage("Property %s does not exist", name));
  } catch (const std::exception& e) {
    // Every error is rewrapped as "Error reading Owner.Path: message"; an unnamed component or a
    // non-component uses its class name.
    std::string owner;
    if (auto* comp = As<TComponent>(instance)) owner = comp->Name();
    if (owner.empty()) owner = instance->ClassName();
    ReadError("Error reading " + owner + "." + path + ": " + e.what());
  }
}

void TReader::ReadPropValue(TPersistent* instance, const TPropInfo* prop) {
  TTypeKind kind = prop->Kind();
  // A class property with only a getter is let through, since a collection value is read into the
  // object the getter returns.
  if (!prop->Writable() && !(kind == tkClass && prop->GetObj)) ReadError("Property is read-only");
  const TTypeInfo* type = prop->PropType;
  switch (kind) {
    case tkInteger:
      // An identifier for an integer property is mapped through TIdentMap for the property's type.
      if (in_.NextValue() == vaIdent) {
        int64_t v = 0;
        if (!TIdentMap::IdentToInt(type, in_.ReadIdent(), v)) TBinaryReader::PropValueError();
        SetOrdProp(instance, prop, v);
      } else if (auto* comp = As<TComponent>(instance); comp && comp->DefersProperty(prop)) {
        deferred_.push_back({comp, prop, in_.ReadInteger()});
      } else {
        SetOrdProp(instance, prop, in_.ReadInteger());
      }
      return;
    case tkChar: {
      std::string s = in_.ReadString();
      // A char property takes zero or one byte; an empty string stores 0.
      if (s.size() > 1) TBinaryReader::PropValueError();
      SetOrdProp(instance, prop, s.empty() ? 0 : uint8_t(s[0]));
      return;
    }
    case tkWChar: {
      std::u16string s = in_.ReadWideString();
      if (s.size() > 1) TBinaryReader::PropValueError();
      SetOrdProp(instance, prop, s.empty() ? 0 : s[0]);
      return;
    }
    case tkEnumeration: {
      int64_t v = GetEnumValue(type, in_.ReadIdent());
      if (v < 0) TBinaryReader::PropValueError();
      SetOrdProp(instance, prop, v);
      return;
    }
    case tkFloat: SetFloatProp(instance, prop, in_.ReadFloat()); return;
    case tkString:
    case tkLString:
    case tkWString: SetStrProp(instance, prop, in_.ReadString()); return;
    case tkSet: {
      in_.CheckValue(vaSet);
      const TTypeInfo* members = type->Enumeration();
      int64_t bits = 0;
      for (const std::string& n : in_.ReadSetNames()) {
        int64_t v = GetEnumValue(members, n);
        // Element values are limited to 0..63 so the shift stays within int64_t.
        if (v < 0 || v >= 64) TBinaryReader::PropValueError();
        bits |= int64_t(1) << v;
      }
      SetOrdProp(instance, prop, bits);
      return;
    }
    case tkClass:
      if (in_.NextValue() == vaNil) {
        in_.ReadValue();
        SetObjectProp(instance, prop, nullptr);
      } else if (in_.NextValue() == vaIdent) {
        // The identifier names a component, resolved in FixupReferences once reading is done.
        fixups_.push_back({instance, prop, in_.ReadIdent()});
      } else if (auto* items = As<TCollection>(GetObjectProp(instance, prop));
                 items && in_.NextValue() == vaCollection) {
        ReadCollection(items);
      } else {
        TBinaryReader::PropValueError();
      }
      return;
    case tkMethod:
      // Only nil is accepted, which clears the handler.
      if (in_.NextValue() != vaNil) TBinaryReader::PropValueError();  // no method names here
      in_.ReadValue();
      SetMethodProp(instance, prop, TMethod{});
      return;
    case tkInt64: SetOrdProp(instance, prop, in_.ReadInt64()); return;
    default: TBinaryReader::PropValueError();
  }
}

void TReader::ReadCollection(TCollection* items) {
  // Consumes the vaCollection marker the caller has already checked.
  in_.ReadValue();
  if (++depth_ > MaxFilerDepth) ReadError("Invalid stream format");
  // BeginUpdate is balanced by EndUpdate on both the success and failure paths; existing items are
  // cleared first.
  items->BeginUpdate();
  try {
    items->Clear();
    while (!in_.EndOfList()) {
      TValueType next = in_.NextValue();
      // The optional order integer is read and dropped.
      if (next == vaInt8 || next == vaInt16 || next == vaInt32) in_.ReadInteger();  // the item's order
      TCollectionItem* item = items->Add();
      in_.ReadListBegin();
      while (!in_.EndOfList()) ReadProperty(item);
      in_.ReadListEnd();
    }
    in_.ReadListEnd();
  } catch (...) {
    items->EndUpdate();
    --depth_;
    throw;
  }
  items->EndUpdate();
  --depth_;
}

TComponent* TReader::FindReference(const std::string& name) const {
  // A name is looked up relative to the root first. Otherwise its first segment names a global
  // component and the rest is resolved inside it, for example "Form2.Button1".
  if (TComponent* c = FindNested(root_, name)) return c;
  if (!FindGlobalHook()) return nullptr;
  size_t dot = name.find('.');
  TComponent* global = FindGlobalHook()(std::string_view(name).substr(0, dot));
  if (!global || dot == std::string::npos) return global;
  return FindNested(global, std::string_view(name).substr(dot + 1));
}

void TReader::FixupReferences() {
  // A moved-from vector is valid but unspecified, so it is cleared explicitly.
  std::vector<Fixup> fixups = std::move(fixups_);
  fixups_.clear();
  for (const Fixup& f : fixups) {
    TComponent* ref = FindReference(f.name);
    if (!ref) continue;  // unresolved references stay unset
    try {
      SetObjectProp(f.instance, f.prop, ref);
    } catch (const std::exception&) {
      // a component of another class than the property holds
    }
  }
}

}  // namespace qv
