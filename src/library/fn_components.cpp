// Creating, finding, parenting and freeing components by handle.
#include <algorithm>

#include "bridge/bridgehooks.h"
#include "bridge/classregistry.h"
#include "engine/tphpmod.h"
#include "library/libraries.h"
#include "library/objectargs.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv::lib {
namespace {
using P = ParamType;
using bridge::hooks;

// Creates a component of a registered class with an owner; null when the name is not
// registered, is no component class, or construction fails.
TComponent* createByName(const std::string& name, TComponent* owner) {
  const TClassInfo* cls = bridge::findClass(name);
  if (!cls || !cls->IsComponentClass()) return nullptr;
  try {
    return cls->CreateComponent(owner);
  } catch (...) {
    return nullptr;
  }
}

TComponent* application() { return hooks().application ? hooks().application() : nullptr; }

// Objects that live as long as the host: scripts may not free them.
bool hostOwned(const TObject* obj) { return obj && obj == application(); }

void freeObject(TObject* obj) {
  if (!obj || hostOwned(obj)) return;
  try {
    delete obj;
  } catch (...) {
  }
}

std::string trimmed(std::string s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// ---- declared functions -------------------------------------------------------------

void componentCreate(DeclaredCall& c) {
  TComponent* owner = nullptr;
  if (!c[1].value.isNull()) {
    int32_t o = c[1].value.toInt();
    owner = o == -1 ? application() : As<TComponent>(bridge::objectOf(o));
  }
  c.result = handleValue(createByName(c[0].value.toString(), owner));
}

void objFree(DeclaredCall& c) { freeObject(objectArg(c[0])); }

void cntrParent(DeclaredCall& c) {
  auto* control = objectArgAs<TControl>(c[0]);
  if (!control) throw std::runtime_error("no control");
  if (c[1].value.isNull()) {
    c.result = handleValue(control->Parent());
    return;
  }
  TObject* parent = objectArg(c[1]);
  if (parent && !parent->Is<TWinControl>()) throw std::runtime_error("not a windowed control");
  control->SetParent(static_cast<TWinControl*>(parent));
}

void cntrOwner5(DeclaredCall& c) {
  auto* comp = objectArgAs<TComponent>(c[0]);
  if (!comp) throw std::runtime_error("no component");
  c.result = handleValue(comp->Owner());
}

void rtiiClass(DeclaredCall& c) {
  TObject* obj = objectArg(c[0]);
  if (!obj) {
    c.result = Variant::null();
    return;
  }
  static const TClassInfo* form = TClassInfo::Find("TForm");
  c.result = Variant::bytes(form && obj->InheritsFrom(form) ? std::string("TForm") : trimmed(obj->ClassName()));
}

void rtiiIsClass(DeclaredCall& c) {
  TObject* obj = objectArg(c[0]);
  const TClassInfo* cls = bridge::findClass(c[1].value.toString());
  c.result = Variant::boolean(obj && cls && obj->InheritsFrom(cls));
}

void objectIsNil(DeclaredCall& c) { c.result = Variant::boolean(c[0].value.isNull() || c[0].value.toInt() == 0); }

void componentIndex(DeclaredCall& c) {
  auto* comp = objectArgAs<TComponent>(c[0]);
  if (!comp) throw std::runtime_error("no component");
  c.result = Variant::int32(comp->ComponentIndex());
}

void linkNull(DeclaredCall& c) {
  bool result = false;
  try {
    auto* comp = objectArgAs<TComponent>(c[0]);
    result = comp && !comp->Owner();
  } catch (const ConvertError&) {
  }
  c.result = Variant::boolean(result);
}

void componentName(DeclaredCall& c) {
  auto* comp = objectArgAs<TComponent>(c[0]);
  if (!comp) throw std::runtime_error("no component");
  c.result = Variant::bytes(comp->Name());
}

void regComponent(DeclaredCall& c) {
  std::string formName = c[0].value.toString(), name = c[1].value.toString();
  if (!hooks().forms) return;
  for (TComponent* form : hooks().forms()) {
    if (!SameText(form->Name(), formName)) continue;
    c.result = handleValue(form->FindComponent(name));
    return;
  }
}

void findComponent(DeclaredCall& c) {
  auto* owner = objectArgAs<TComponent>(c[0]);
  if (!owner) throw std::runtime_error("no component");
  c.result = handleValue(owner->FindComponent(c[1].value.toString()));
}

void setMainForm(DeclaredCall& c) {
  auto* form = objectArgAs<TComponent>(c[0]);
  if (form && hooks().setMainForm) hooks().setMainForm(form);
}

void getApplication(DeclaredCall& c) { c.result = handleValue(application()); }

void componentCount(DeclaredCall& c) {
  TComponent* comp = nullptr;
  try {
    comp = objectArgAs<TComponent>(c[0]);
  } catch (const ConvertError&) {
  }
  c.result = comp ? Variant::int32(comp->ComponentCount()) : Variant::boolean(false);
}

void componentById(DeclaredCall& c) {
  auto* comp = objectArgAs<TComponent>(c[0]);
  if (!comp) throw std::runtime_error("no component");
  int i = c[1].value.toInt();
  c.result = i >= 0 && i < comp->ComponentCount() ? handleValue(comp->Components(i)) : Variant::boolean(false);
}

void controlCount(DeclaredCall& c) {
  auto* win = objectArgAs<TWinControl>(c[0]);
  c.result = Variant::int32(win ? win->ControlCount() : 0);
}

void controlById(DeclaredCall& c) {
  auto* win = objectArgAs<TWinControl>(c[0]);
  if (!win) return;
  TControl* child = win->Controls(c[1].value.toInt());
  if (child) c.result = handleValue(child);
}

// ---- direct functions ---------------------------------------------------------------

void guiCreate(DirectCall& c) {
  auto* owner = As<TComponent>(objectArg(c, 1));
  c.returnInt(bridge::handleOf(createByName(c.strArg(0), owner)));
}

void guiDestroy(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  if (!obj) {
    c.returnBool(false);
    return;
  }
  if (hooks().removeEventEntry) hooks().removeEventEntry(obj);
  freeObject(obj);
  c.returnBool(true);
}

void guiSafeDestroy(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  if (!obj || !hooks().queueDestroy) {
    c.returnBool(false);
    return;
  }
  hooks().queueDestroy(obj);
  c.returnBool(true);
}

void guiParent(DirectCall& c) {
  auto* control = As<TControl>(objectArg(c, 0));
  if (!control) {
    c.returnInt(0);
    return;
  }
  if (c.intArg(1) == -1) {
    c.returnInt(bridge::handleOf(control->Parent()));
    return;
  }
  TObject* parent = objectArg(c, 1);
  if (parent && !parent->Is<TWinControl>()) {
    c.returnInt(0);
    return;
  }
  control->SetParent(static_cast<TWinControl*>(parent));
  c.returnInt(0);
}

void guiOwner(DirectCall& c) {
  auto* comp = As<TComponent>(objectArg(c, 0));
  c.returnInt(comp ? bridge::handleOf(comp->Owner()) : 0);
}

void guiClass(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  c.returnString(obj ? obj->ClassName() : std::string());
}

void guiIs(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  const TClassInfo* cls = bridge::findClass(c.strArg(1));
  c.returnBool(obj && cls && obj->InheritsFrom(cls));
}

void guiGetHandle(DirectCall& c) {
  auto* win = As<TWinControl>(objectArg(c, 0));
  int64_t h = 0;
  if (win) {
    try {
      h = int64_t(win->Handle());
    } catch (...) {
    }
  }
  c.returnInt(h);
}

void guiRegisterSuperGlobal(DirectCall& c) {
  TphpMOD* m = TphpMOD::instance();
  Binding* b = m ? m->PHPEngine.binding() : nullptr;
  c.returnInt(b ? b->registerAutoGlobal(c.strArg(0)) : -1);
}

}  // namespace

void declareComponentFunctions() {
  TPHPLibrary& php = library("PHPLibrary");
  php.add({"component_create", {P::tpString, P::tpUnknown}, componentCreate});
  php.add({"cntr_parent", {P::tpUnknown, P::tpUnknown}, cntrParent});
  php.add({"obj_free", {P::tpUnknown}, objFree});
  php.add({"cntr_owner5", {P::tpUnknown}, cntrOwner5});
  php.add({"__rtii_class", {P::tpUnknown}, rtiiClass});
  php.add({"__rtii_is_class", {P::tpUnknown, P::tpUnknown}, rtiiIsClass});
  php.add({"object_is_nil", {P::tpUnknown}, objectIsNil});
  php.add({"component_index", {P::tpUnknown}, componentIndex});
  php.add({"link_null", {P::tpUnknown}, linkNull});
  php.add({"component_name", {P::tpUnknown}, componentName});
  TPHPLibrary& gui = library("gui");
  gui.add({"reg_component", {P::tpUnknown, P::tpUnknown}, regComponent});
  gui.add({"find_component", {P::tpUnknown, P::tpUnknown}, findComponent});
  gui.add({"set_main_form", {P::tpUnknown}, setMainForm});
  gui.add({"get_application", {}, getApplication});
  gui.add({"component_count", {P::tpUnknown}, componentCount});
  gui.add({"component_by_id", {P::tpUnknown, P::tpUnknown}, componentById});
  gui.add({"control_count", {P::tpUnknown}, controlCount});
  gui.add({"control_by_id", {P::tpUnknown, P::tpUnknown}, controlById});
}

const std::vector<DirectEntry>& componentDirectFunctions() {
  static const std::vector<DirectEntry> entries = {
      {DirectGroup::Objects, "gui_registerSuperGlobal", guiRegisterSuperGlobal, 1},
      {DirectGroup::Objects, "gui_create", guiCreate, 2},
      {DirectGroup::Objects, "gui_destroy", guiDestroy, 1},
      {DirectGroup::Objects, "gui_safeDestroy", guiSafeDestroy, 1},
      {DirectGroup::Objects, "gui_parent", guiParent, 2},
      {DirectGroup::Objects, "gui_owner", guiOwner, 1},
      {DirectGroup::Objects, "gui_class", guiClass, 1},
      {DirectGroup::Objects, "gui_is", guiIs, 2},
      {DirectGroup::Objects, "gui_getHandle", guiGetHandle, 1},
  };
  return entries;
}

}  // namespace qv::lib
