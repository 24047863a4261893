// Compact declaration of a class's published properties (used only in .cpp files).
//
//   QV_DEFINE_CLASS(TButton, TButtonControl, PublishList({
//       Prop<&TButton::Cancel, &TButton::SetCancel>("Cancel", tiBoolean(), 0), ...},
//       "Action Align Anchors ... OnClick", &TWinControl::CatalogProp))
//
// Prop<Getter, Setter> accepts member functions or data members (setter may be omitted for
// read-only properties); the accessor kind follows the C++ value type: integral/enum/bool ->
// ordinal, floating -> float, std::string -> string, object pointer -> object, TMethod -> method.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/propinfo.h"
#include "toolkit/kernel/standardtypes.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

template <class M>
struct MemberTraits;
template <class C, class R>
struct MemberTraits<R (C::*)() const> {
  using Class = C;
  using Value = std::remove_cvref_t<R>;
  static constexpr bool Func = true;
};
template <class C, class R>
struct MemberTraits<R (C::*)()> {
  using Class = C;
  using Value = std::remove_cvref_t<R>;
  static constexpr bool Func = true;
};
template <class C, class A>
struct MemberTraits<void (C::*)(A)> {
  using Class = C;
  using Value = std::remove_cvref_t<A>;
  static constexpr bool Func = true;
};
template <class C, class V>
requires(!std::is_function_v<V>) struct MemberTraits<V C::*> {
  using Class = C;
  using Value = V;
  static constexpr bool Func = false;
};

template <auto G>
auto ReadMember(const TObject* o) {
  using T = MemberTraits<decltype(G)>;
  auto* c = const_cast<typename T::Class*>(static_cast<const typename T::Class*>(o));
  if constexpr (T::Func)
    return (c->*G)();
  else
    return c->*G;
}

template <auto S, class V>
void WriteMember(TObject* o, V&& v) {
  using T = MemberTraits<decltype(S)>;
  auto* c = static_cast<typename T::Class*>(o);
  if constexpr (T::Func)
    (c->*S)(static_cast<typename T::Value>(v));
  else
    c->*S = static_cast<typename T::Value>(v);
}

template <class V>
inline constexpr bool IsOrdValue = std::is_integral_v<V> || std::is_enum_v<V>;

template <auto G, auto S = nullptr>
TPropInfo Prop(std::string name, const TTypeInfo* type, int64_t def = NoDefault) {
  TPropInfo p;
  p.Name = std::move(name);
  p.PropType = type;
  p.Default = def;
  using V = typename MemberTraits<decltype(G)>::Value;
  constexpr bool hasSetter = !std::is_same_v<decltype(S), std::nullptr_t>;
  if constexpr (IsOrdValue<V>) {
    p.GetOrd = [](const TObject* o) -> int64_t { return static_cast<int64_t>(ReadMember<G>(o)); };
    if constexpr (hasSetter) p.SetOrd = [](TObject* o, int64_t v) { WriteMember<S>(o, v); };
  } else if constexpr (std::is_floating_point_v<V>) {
    p.GetFloat = [](const TObject* o) -> double { return static_cast<double>(ReadMember<G>(o)); };
    if constexpr (hasSetter) p.SetFloat = [](TObject* o, double v) { WriteMember<S>(o, v); };
  } else if constexpr (std::is_same_v<V, std::string>) {
    p.GetStr = [](const TObject* o) -> std::string { return ReadMember<G>(o); };
    if constexpr (hasSetter) p.SetStr = [](TObject* o, const std::string& v) { WriteMember<S>(o, v); };
  } else if constexpr (std::is_pointer_v<V>) {
    p.GetObj = [](const TObject* o) -> TObject* { return ReadMember<G>(o); };
    if constexpr (hasSetter)
      p.SetObj = [](TObject* o, TObject* v) {
        using A = typename MemberTraits<decltype(S)>::Value;
        auto* typed = dynamic_cast<A>(v);
        if (v && !typed) throw EToolkitError("EPropertyError", "Invalid property value");
        WriteMember<S>(o, typed);
      };
  } else if constexpr (std::is_same_v<V, TMethod>) {
    p.GetMethod = [](const TObject* o) -> TMethod { return ReadMember<G>(o); };
    if constexpr (hasSetter) p.SetMethod = [](TObject* o, const TMethod& v) { WriteMember<S>(o, v); };
  } else {
    static_assert(sizeof(V) == 0, "unsupported property value type");
  }
  return p;
}

// An event property stored in a TMethod data member.
template <auto Field>
TPropInfo Event(std::string name, std::string_view eventType) {
  return Prop<Field, Field>(std::move(name), MethodType(eventType));
}

// A property that is not written to the component stream, or only when a test says so.
inline TPropInfo NotStored(TPropInfo p) {
  p.Stored = false;
  return p;
}
template <auto Test>
TPropInfo StoredIf(TPropInfo p) {
  p.IsStoredFn = [](const TObject* o) -> bool { return ReadMember<Test>(o); };
  return p;
}

// Type information of an object-valued property of class T.
template <class T>
const TTypeInfo* ClassType(const char* name) {
  static const TTypeInfo t = TTypeInfo::Class(name, [] { return &T::StaticClassInfo(); });
  return &t;
}

// Builds a class's published list in the given order: each name comes from own (the class's
// own properties) or, failing that, from the catalogue of an ancestor. A name found in neither
// is a programming error and stops the process at start.
using PropCatalogue = const TPropInfo* (*)(std::string_view name);
std::vector<TPropInfo> PublishList(std::vector<TPropInfo> own, std::string_view order, PropCatalogue catalogue);

// The declarations behind a class's catalogue (its CatalogProp), found by name in any case;
// a name they lack is looked up in the parent catalogue. The first of equal names wins.
class TPropCatalogue {
 public:
  explicit TPropCatalogue(std::vector<TPropInfo> props, PropCatalogue parent = nullptr);
  TPropCatalogue(const TPropCatalogue&) = delete;
  TPropCatalogue& operator=(const TPropCatalogue&) = delete;
  const TPropInfo* Find(std::string_view name) const;

 private:
  std::vector<TPropInfo> props_;
  std::unordered_map<std::string, const TPropInfo*> byName_;
  PropCatalogue parent_;
};

template <class T>
constexpr TClassInfo::ComponentCtor ComponentCtorOf() {
  if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>)
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
  else
    return nullptr;
}

template <class T>
constexpr TClassInfo::ObjectCtor ObjectCtorOf() {
  if constexpr (!std::is_base_of_v<TComponent, T> && std::is_default_constructible_v<T>)
    return []() -> TObject* { return new T(); };
  else
    return nullptr;
}

}  // namespace qv

// Defines Class::StaticClassInfo() and registers the class at start; its published list is
// made the first time it is asked for.
#define QV_DEFINE_CLASS(Class, Parent, ...)                                                              \
  const ::qv::TClassInfo& Class::StaticClassInfo() {                                                     \
    static const ::qv::TClassInfo ci(                                                                    \
        #Class, &Parent::StaticClassInfo(), ::qv::ComponentCtorOf<Class>(), ::qv::ObjectCtorOf<Class>(), \
        +[]() -> std::vector<::qv::TPropInfo> { return __VA_ARGS__; });                                  \
    return ci;                                                                                           \
  }                                                                                                      \
  namespace {                                                                                            \
  [[maybe_unused]] const ::qv::TClassInfo& qv_registered_##Class = Class::StaticClassInfo();             \
  }
