// Reading and writing published properties by name, and the font helpers.
#include <memory>

#include "bridge/propertyengine.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/propinfo.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv::lib {
namespace {
using namespace bridge;

// ---- declared functions -------------------------------------------------------------

void rtiiGet(DeclaredCall& c) {
  // No object means no result is set.
  TObject* obj = objectArg(c[0]);
  if (!obj) return;
  c.result = propertyGet(obj, c[1].value.toString());
}

// Also serves __rtii_set_object; any error from the property engine is swallowed and no result is
// set.
void rtiiSet(DeclaredCall& c) {
  TObject* obj = objectArg(c[0]);
  if (!obj) return;
  try {
    propertySet(obj, c[1].value.toString(), c[2].value);
  } catch (...) {
  }
}

void rtiiExists(DeclaredCall& c) {
  const TPropInfo* p = findProperty(objectArg(c[0]), c[1].value.toString());
  // True only for a found property that is not of class kind, so object-valued properties read as
  // absent here.
  c.result = Variant::boolean(p && p->Kind() != tkClass);
}

void rtiiLink(DeclaredCall& c) {
  TObject* obj = objectArg(c[0]);
  if (!obj) return;
  // The property's value is turned into a 32-bit integer, whatever its kind.
  Variant v = propertyGet(obj, c[1].value.toString());
  c.result = Variant::int32(v.toInt());
}

TFont* fontOf(TObject* obj) {
  if (!obj) return nullptr;
  // The Font property's value is a number that objectOf resolves to an object; anything not a
  // TFont gives null.
  Variant v = propertyGet(obj, "Font");
  return As<TFont>(bridge::objectOf(v.toInt()));
}

void fontGet(DeclaredCall& c) {
  TFont* font = fontOf(objectArg(c[0]));
  if (font) c.result = propertyGet(font, c[1].value.toString());
}

void fontProp(DeclaredCall& c) {
  try {
    TFont* font = fontOf(objectArg(c[0]));
    if (!font) return;
    // Changes go to a copy that is assigned back only at the end, so a failed set leaves the real
    // font untouched.
    auto copy = std::make_unique<TFont>();
    copy->Assign(font);
    std::string prop = c[1].value.toString();
    // The upper-cased name is only used to spot COLOR; the original name goes to propertySet.
    for (char& ch : prop) ch = char(toupper(static_cast<unsigned char>(ch)));
    if (prop == "COLOR") {
      int64_t colour;
      // The colour text must parse as an integer literal; text that does not leaves the font
      // unchanged.
      if (!values::parseIntLiteral(c[2].value.toString(), colour)) return;
      copy->SetColor(int32_t(colour));
    } else {
      propertySet(copy.get(), c[1].value.toString(), Variant::bytes(c[2].value.toString()));
    }
    font->Assign(copy.get());
  } catch (...) {
  }
}

void fontAssign(DeclaredCall& c) {
  TFont* target = fontOf(objectArg(c[0]));
  TFont* source = fontOf(objectArg(c[1]));
  if (target && source) target->Assign(source);
}

// ---- direct functions ---------------------------------------------------------------

void guiPropGet(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  if (!obj) return;
  try {
    // Any error while reading leaves no return value.
    Variant v = propertyGet(obj, c.strArg(1));
    c.returnVariant(v);
  } catch (...) {
  }
}

void guiPropSet(DirectCall& c) {
  const ScriptValue* arg = c.arg(2);
  // Only integer, float, boolean and string values are set; any other kind returns with no result
  // at all.
  auto kind = ScriptKind(gValueOps->kind(arg));
  if (kind != ScriptKind::Integer && kind != ScriptKind::Float && kind != ScriptKind::Boolean &&
      kind != ScriptKind::String)
    return;
  // When the object is missing, the False fallback decides what the caller sees.
  TObject* obj = objectOr<TObject>(c, 0, Fallback::False);
  if (!obj) return;
  try {
    propertySet(obj, c.strArg(1), gValueOps->toVariant(arg));
    c.returnBool(true);
  } catch (...) {
    c.returnBool(false);
  }
}

// A property that refers to a component (a form's Menu, a control's PopupMenu, an up-down's
// Associate) set to another object, or cleared with null. The value's class must fit the
// property's; properties holding their own object (Font, Margins) are copied by value instead.
void guiPropSetObject(DirectCall& c) {
  TObject* obj = objectOr<TObject>(c, 0, Fallback::False);
  if (!obj) return;
  const TPropInfo* p = findProperty(obj, c.strArg(1));
  // Only a class-typed property whose class is a component class and which has an object setter
  // qualifies; otherwise the result is false.
  const TClassInfo* cls = p && p->Kind() == tkClass && p->PropType ? p->PropType->ClassType() : nullptr;
  if (!cls || !cls->IsComponentClass() || !p->SetObj) {
    c.returnBool(false);
    return;
  }
  const ScriptValue* arg = c.arg(2);
  TObject* value = nullptr;
  // A missing or null argument clears the property; any other must be an object of the property's
  // class or a descendant.
  if (arg && ScriptKind(gValueOps->kind(arg)) != ScriptKind::Null) {
    value = objectArg(c, 2);
    if (!value || !value->InheritsFrom(cls)) {
      c.returnBool(false);
      return;
    }
  }
  try {
    // The scope is held on the object for the duration of the set.
    TEventScope busy(obj);
    SetObjectProp(obj, p, value);
    c.returnBool(true);
  } catch (...) {
    c.returnBool(false);
  }
}

void guiPropType(DirectCall& c) {
  const TPropInfo* p = findProperty(objectArg(c, 0), c.strArg(1));
  // The result is the property's kind number, or -1 when the object or property is not found.
  c.returnInt(p ? int(p->Kind()) : -1);
}

void guiPropExists(DirectCall& c) { c.returnBool(findProperty(objectArg(c, 0), c.strArg(1)) != nullptr); }

void guiPropList(DirectCall& c) { c.returnString(propertyList(objectArg(c, 0))); }

constexpr Declared kDeclared[] = {
    {Lib::PHPLibrary, "__rtii_set", "uuu", rtiiSet},
    {Lib::PHPLibrary, "__rtii_get", "uu", rtiiGet},
    {Lib::PHPLibrary, "__rtii_exists", "uu", rtiiExists},
    {Lib::PHPLibrary, "__rtii_link", "uu", rtiiLink},
    {Lib::PHPLibrary, "__rtii_set_object", "uuu", rtiiSet},
    {Lib::LibForms, "font_prop", "uuu", fontProp},
    {Lib::LibForms, "font_get", "uu", fontGet},
    {Lib::LibForms, "font_assign", "uu", fontAssign},
};

constexpr Direct kDirect[] = {
    {DirectGroup::Properties, "gui_propGet", guiPropGet, 2},
    {DirectGroup::Properties, "gui_propType", guiPropType, 2},
    {DirectGroup::Properties, "gui_propExists", guiPropExists, 2},
    {DirectGroup::Properties, "gui_propList", guiPropList, 2},
    {DirectGroup::Properties, "gui_propSet", guiPropSet, 3},
    {DirectGroup::Properties, "gui_propSetObject", guiPropSetObject, 3},
};

}  // namespace

extern const Family propertyFamily{kDeclared, kDirect};
// The reader handler is exported on its own as well as through the family table.
extern const DirectHandler propertyReader = guiPropGet;

}  // namespace qv::lib
