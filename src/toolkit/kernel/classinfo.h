// Class-information record: name, parent, constructor and published properties of one class.
#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "toolkit/kernel/propinfo.h"

namespace qv {

class TObject;
class TComponent;

class TClassInfo {
 public:
  using ComponentCtor = TComponent* (*)(TComponent* owner);
  using ObjectCtor = TObject* (*)();
  using PropsMaker = std::vector<TPropInfo> (*)();

  TClassInfo(std::string name, const TClassInfo* parent, ComponentCtor componentCtor, ObjectCtor objectCtor,
             std::vector<TPropInfo> ownProps);
  // The published properties are made by `makeProps` the first time they are asked for, so a
  // program pays only for the classes it uses.
  TClassInfo(std::string name, const TClassInfo* parent, ComponentCtor componentCtor, ObjectCtor objectCtor,
             PropsMaker makeProps);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  bool IsComponentClass() const { return componentCtor_ != nullptr || isComponent_; }
  bool InheritsFrom(const TClassInfo* other) const;

  // Virtual constructors. CreateComponent works for component classes, CreateObject for
  // plain classes that need no owner (fonts, string lists, streams …). Both may throw
  // EToolkitError; null when the class cannot be created that way.
  TComponent* CreateComponent(TComponent* owner) const;
  TObject* CreateObject() const;

  // Published properties declared by this class (in declaration order) and the full list in
  // property-index order: ancestors first, a redeclared property in its ancestor's slot.
  const std::vector<TPropInfo>& OwnProps() const {
    Build();
    return ownProps_;
  }
  const std::vector<const TPropInfo*>& Props() const {
    Build();
    return allProps_;
  }
  int PropCount() const { return int(Props().size()); }
  // Case-insensitive (ASCII) lookup; the most derived declaration wins.
  const TPropInfo* FindProp(std::string_view name) const;

  // All classes defined in the process, looked up by name without regard to case.
  static const TClassInfo* Find(std::string_view name);
  static std::vector<const TClassInfo*> All();

 private:
  void Register();
  // Makes the property lists (the parent's first) once; safe from any thread.
  void Build() const {
    if (!built_.load(std::memory_order_acquire)) BuildNow();
  }
  void BuildNow() const;

  std::string name_;
  const TClassInfo* parent_;
  ComponentCtor componentCtor_;
  ObjectCtor objectCtor_;
  PropsMaker makeProps_ = nullptr;
  bool isComponent_ = false;
  mutable std::atomic<bool> built_{false};
  mutable std::vector<TPropInfo> ownProps_;
  mutable std::vector<const TPropInfo*> allProps_;
  mutable std::unordered_map<std::string, const TPropInfo*> byName_;
};

// ASCII lower-casing used for every case-insensitive name match of the toolkit.
std::string LowerAscii(std::string_view s);
bool SameText(std::string_view a, std::string_view b);

}  // namespace qv
