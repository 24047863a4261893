// Creating, finding, parenting and freeing components by handle.
#include <algorithm>

#include "bridge/bridgehooks.h"
#include "bridge/classregistry.h"
#include "engine/tphpmod.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv::lib {
namespace {
using bridge::hooks;

// Creates a component of a registered class with an owner; null when the name is not
// registered, is no component class, or construction fails.
TComponent* createByName(const std::string& name, TComponent* owner) {
  // Unregistered names and non-component classes give null, and so does any exception thrown
  // during construction.
  const TClassInfo* cls = bridge::findClass(name);
  if (!cls || !cls->IsComponentClass()) return nullptr;
  try {
    return cls->CreateComponent(owner);
  } catch (...) {
    return nullptr;
  }
}

// Null when the application hook is not set.
TComponent* application() { return hooks().application ? hooks().application() : nullptr; }

// Objects that live as long as the host: scripts may not free them.
bool hostOwned(const TObject* obj) { return obj && obj == application(); }

// A component in the middle of its events is freed when they have returned; its handle (and
// those of everything freed with it) name no object from now on.
void freeObject(TObject* obj) {
  // Null objects and the application are ignored. Exceptions from freeing are swallowed, so the
  // call returns normally even when Free fails.
  if (!obj || hostOwned(obj)) return;
  try {
    TComponent::Free(obj);
  } catch (...) {
  }
}

std::string trimmed(std::string s) {
  // Strips spaces and tabs at both ends. A name made only of blanks becomes empty.
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// ---- declared functions -------------------------------------------------------------

void componentCreate(DeclaredCall& c) {
  TComponent* owner = nullptr;
  if (!c[1].value.isNull()) {
    // An owner of -1 means the application. Any other handle must name a component, or the owner
    // is null.
    int32_t o = c[1].value.toInt();
    owner = o == -1 ? application() : As<TComponent>(bridge::objectOf(o));
  }
  c.result = handleValue(createByName(c[0].value.toString(), owner));
}

void objFree(DeclaredCall& c) { freeObject(objectArg(c[0])); }

void cntrParent(DeclaredCall& c) {
  auto* control = requiredArg<TControl>(c[0]);
  if (c[1].value.isNull()) {
    // A null second argument reads the parent. Otherwise the second argument must be a windowed
    // control or null, and null detaches the control.
    c.result = handleValue(control->Parent());
    return;
  }
  TObject* parent = objectArg(c[1]);
  if (parent && !parent->Is<TWinControl>()) throw std::runtime_error("not a windowed control");
  control->SetParent(static_cast<TWinControl*>(parent));
}

void rtiiClass(DeclaredCall& c) {
  TObject* obj = objectArg(c[0]);
  if (!obj) {
    c.result = Variant::null();
    return;
  }
  // Looked up once and kept. Every class derived from TForm reports "TForm", and other classes
  // report their own trimmed class name.
  static const TClassInfo* form = TClassInfo::Find("TForm");
  c.result = Variant::bytes(form && obj->InheritsFrom(form) ? std::string("TForm") : trimmed(obj->ClassName()));
}

void rtiiIsClass(DeclaredCall& c) {
  TObject* obj = objectArg(c[0]);
  const TClassInfo* cls = bridge::findClass(c[1].value.toString());
  c.result = Variant::boolean(obj && cls && obj->InheritsFrom(cls));
}

// Only checks the value: null and 0 count as nil, and any other handle does not, whether or not it
// names a live object.
void objectIsNil(DeclaredCall& c) { c.result = Variant::boolean(c[0].value.isNull() || c[0].value.toInt() == 0); }

void linkNull(DeclaredCall& c) {
  bool result = false;
  try {
    auto* comp = objectArgAs<TComponent>(c[0]);
    // True only for a component with no owner. Handles that fail to convert give false.
    result = comp && !comp->Owner();
  } catch (const ConvertError&) {
  }
  c.result = Variant::boolean(result);
}

void regComponent(DeclaredCall& c) {
  std::string formName = c[0].value.toString(), name = c[1].value.toString();
  if (!hooks().forms) return;
  // Takes the first form whose name matches by SameText. No hook or no match leaves the result
  // unset.
  for (TComponent* form : hooks().forms()) {
    if (!SameText(form->Name(), formName)) continue;
    c.result = handleValue(form->FindComponent(name));
    return;
  }
}

void findComponent(DeclaredCall& c) {
  auto* owner = requiredArg<TComponent>(c[0]);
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
  // A handle that is not a component gives false rather than 0.
  c.result = comp ? Variant::int32(comp->ComponentCount()) : Variant::boolean(false);
}

void componentById(DeclaredCall& c) {
  auto* comp = requiredArg<TComponent>(c[0]);
  int i = c[1].value.toInt();
  // Indexes outside 0 to count-1 give false.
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
  // The owner may be null when the second handle names no component.
  auto* owner = objectArgAs<TComponent>(c, 1);
  c.returnInt(bridge::handleOf(createByName(c.strArg(0), owner)));
}

void guiDestroy(DirectCall& c) {
  // A handle that names no object falls back through objectOr before anything is freed.
  TObject* obj = objectOr<TObject>(c, 0, Fallback::False);
  if (!obj) return;
  // The object's event entry is removed before the object is freed.
  if (hooks().removeEventEntry) hooks().removeEventEntry(obj);
  freeObject(obj);
  c.returnBool(true);
}

void guiSafeDestroy(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  // Returns false when there is no object or no queue hook. The object is freed only when the
  // queue hook runs, not during this call.
  if (!obj || !hooks().queueDestroy) {
    c.returnBool(false);
    return;
  }
  hooks().queueDestroy(obj);
  c.returnBool(true);
}

void guiParent(DirectCall& c) {
  auto* control = objectOr<TControl>(c, 0, Fallback::Zero);
  if (!control) return;
  // A second argument of -1 reads the parent's handle.
  if (c.intArg(1) == -1) {
    c.returnInt(bridge::handleOf(control->Parent()));
    return;
  }
  TObject* parent = objectArg(c, 1);
  // A parent that is not a windowed control leaves the control unchanged. Both this path and a
  // successful change return 0.
  if (parent && !parent->Is<TWinControl>()) {
    c.returnInt(0);
    return;
  }
  control->SetParent(static_cast<TWinControl*>(parent));
  c.returnInt(0);
}

void guiOwner(DirectCall& c) {
  if (auto* comp = objectOr<TComponent>(c, 0, Fallback::Zero)) c.returnInt(bridge::handleOf(comp->Owner()));
}

void guiClass(DirectCall& c) {
  if (TObject* obj = objectOr<TObject>(c, 0, Fallback::Empty)) c.returnString(obj->ClassName());
}

void guiIs(DirectCall& c) {
  TObject* obj = objectArg(c, 0);
  const TClassInfo* cls = bridge::findClass(c.strArg(1));
  c.returnBool(obj && cls && obj->InheritsFrom(cls));
}

void guiGetHandle(DirectCall& c) {
  auto* win = objectArgAs<TWinControl>(c, 0);
  int64_t h = 0;
  if (win) {
    try {
      // Asking for the handle may throw, and a failure gives 0, the same as a non-windowed object.
      h = int64_t(win->Handle());
    } catch (...) {
    }
  }
  c.returnInt(h);
}

void guiRegisterSuperGlobal(DirectCall& c) {
  TphpMOD* m = TphpMOD::instance();
  Binding* b = m ? m->PHPEngine.binding() : nullptr;
  // Returns -1 when no module or binding exists; otherwise returns whatever registerAutoGlobal
  // returns for the name.
  c.returnInt(b ? b->registerAutoGlobal(c.strArg(0)) : -1);
}

// cntr_owner5, component_index and component_name call TComponent's getters through the member
// template and need no function of their own.
constexpr Declared kDeclared[] = {
    {Lib::PHPLibrary, "component_create", "su", componentCreate},
    {Lib::PHPLibrary, "cntr_parent", "uu", cntrParent},
    {Lib::PHPLibrary, "obj_free", "u", objFree},
    {Lib::PHPLibrary, "cntr_owner5", "u", member<TComponent, &TComponent::Owner>},
    {Lib::PHPLibrary, "__rtii_class", "u", rtiiClass},
    {Lib::PHPLibrary, "__rtii_is_class", "uu", rtiiIsClass},
    {Lib::PHPLibrary, "object_is_nil", "u", objectIsNil},
    {Lib::PHPLibrary, "component_index", "u", member<TComponent, &TComponent::ComponentIndex>},
    {Lib::PHPLibrary, "link_null", "u", linkNull},
    {Lib::PHPLibrary, "component_name", "u", member<TComponent, &TComponent::Name>},
    {Lib::Gui, "reg_component", "uu", regComponent},
    {Lib::Gui, "find_component", "uu", findComponent},
    {Lib::Gui, "set_main_form", "u", setMainForm},
    {Lib::Gui, "get_application", "", getApplication},
    {Lib::Gui, "component_count", "u", componentCount},
    {Lib::Gui, "component_by_id", "uu", componentById},
    {Lib::Gui, "control_count", "u", controlCount},
    {Lib::Gui, "control_by_id", "uu", controlById},
};

constexpr Direct kDirect[] = {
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

}  // namespace

extern const Family componentFamily{kDeclared, kDirect};

}  // namespace qv::lib
