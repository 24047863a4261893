// Move and size handles (_TSizeCtrl): enabling the component, registering the controls the
// user may pick, and the target list.
#include "controls/tsizectrl.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/controls/tcontrol.h"

namespace qv::lib {
namespace {

using controls::TSizeCtrl;

// Each handler below gets the size control from its first argument through this helper, so a
// change in how that argument is resolved reaches all of them.
TSizeCtrl* sizeCtrl(DeclaredCall& c) { return requiredArg<TSizeCtrl>(c[0]); }

void enable(DeclaredCall& c) {
  TSizeCtrl* s = sizeCtrl(c);
  // A null second argument makes the call a getter that returns the enabled state. Any other value
  // is converted to bool and set, and then no result is written.
  if (c[1].value.isNull())
    setResult(c, s->Enabled());
  else
    s->SetEnabled(c[1].value.toBool());
}

void registerControl(DeclaredCall& c) {
  TSizeCtrl* s = sizeCtrl(c);
  // When objectArgAs cannot read the second argument as a TControl, the call does nothing and
  // raises no error.
  if (auto* control = objectArgAs<TControl>(c[1])) s->RegisterControl(control);
}

void unregisterControl(DeclaredCall& c) {
  TSizeCtrl* s = sizeCtrl(c);
  if (auto* control = objectArgAs<TControl>(c[1])) s->UnregisterControl(control);
}

void unregisterAll(DeclaredCall& c) { sizeCtrl(c)->UnregisterAll(); }

// Every failure ends in null here, a refused control in -1.
void addTarget(DeclaredCall& c) {
  try {
    TSizeCtrl* s = sizeCtrl(c);
    // Unlike the neighbouring handlers, the control goes to AddTarget even when objectArgAs yields
    // null, so AddTarget decides what to do with it. Its return value becomes the result.
    setResult(c, s->AddTarget(objectArgAs<TControl>(c[1])));
  } catch (...) {
    // The catch also covers a bad size-control handle in c[0], so this call never passes an
    // exception to the script.
    c.result = Variant();
  }
}

void deleteTarget(DeclaredCall& c) {
  TSizeCtrl* s = sizeCtrl(c);
  if (auto* control = objectArgAs<TControl>(c[1])) s->DeleteTarget(control);
}

void clearTargets(DeclaredCall& c) { sizeCtrl(c)->ClearTargets(); }
void targetsCount(DeclaredCall& c) { setResult(c, sizeCtrl(c)->TargetCount()); }
void targetsId(DeclaredCall& c) {
  TSizeCtrl* s = sizeCtrl(c);
  // The index is only narrowed to int before it reaches Target. The cast makes the TObject
  // overload of setResult receive the pointer.
  setResult(c, static_cast<const TObject*>(s->Target(int(c[1].value.toInt()))));
}

void selected(DeclaredCall& c) {
  TSizeCtrl* s = sizeCtrl(c);
  std::vector<Variant> list;
  // Targets are listed in index order from 0 to TargetCount()-1, so with no targets the script
  // gets an empty list.
  for (int i = 0; i < s->TargetCount(); ++i) list.push_back(handleValue(s->Target(i)));
  c.writer.setList(list);
}

void update(DeclaredCall& c) { sizeCtrl(c)->UpdateHandles(); }
void updateButtons(DeclaredCall& c) { sizeCtrl(c)->RepaintHandles(); }

// The target goes to the front of its siblings, or behind them; its handles stay on top.
void toFront(DeclaredCall& c) {
  TSizeCtrl* s = sizeCtrl(c);
  if (auto* control = objectArgAs<TControl>(c[1])) control->BringToFront();
  // UpdateHandles runs whether or not the second argument was a control that moved.
  s->UpdateHandles();
}

void toBack(DeclaredCall& c) {
  TSizeCtrl* s = sizeCtrl(c);
  if (auto* control = objectArgAs<TControl>(c[1])) control->SendToBack();
  s->UpdateHandles();
}

// Each entry maps a script function name to its handler. The signature string has one u per
// argument, so a "uu" handler reads c[0] and c[1].
constexpr Declared kDeclared[] = {
    {Lib::SizeCtrl, "sizectrl_add_target", "uu", addTarget},
    {Lib::SizeCtrl, "sizectrl_delete_target", "uu", deleteTarget},
    {Lib::SizeCtrl, "sizectrl_enable", "uu", enable},
    {Lib::SizeCtrl, "sizectrl_update", "u", update},
    {Lib::SizeCtrl, "sizectrl_clear_targets", "u", clearTargets},
    {Lib::SizeCtrl, "sizectrl_register", "uu", registerControl},
    {Lib::SizeCtrl, "sizectrl_unregister", "uu", unregisterControl},
    {Lib::SizeCtrl, "sizectrl_unregister_all", "u", unregisterAll},
    {Lib::SizeCtrl, "sizectrl_targets_count", "u", targetsCount},
    {Lib::SizeCtrl, "sizectrl_targets_id", "uu", targetsId},
    {Lib::SizeCtrl, "sizectrl_selected", "u", selected},
    {Lib::SizeCtrl, "sizectrl_tofront", "uu", toFront},
    {Lib::SizeCtrl, "sizectrl_toback", "uu", toBack},
    {Lib::SizeCtrl, "sizectrl_updatebtns", "u", updateButtons},
};

}  // namespace

extern const Family sizeCtrlFamily{kDeclared};

}  // namespace qv::lib
