/*
 * Fills the bridge's hooks and the engine module's callbacks with lambdas that reach the host's
 * singletons: the application object, the screen's forms, the main form, the event table,
 * termination, class and event registration and direct functions.
 */
#include "startup/hostwiring.h"

#include "bridge/bridgehooks.h"
#include "bridge/classregistry.h"
#include "engine/tphpmod.h"
#include "events/eventtable.h"
#include "events/tphpscriptevents.h"
#include "library/libraries.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/forms/tscreen.h"

namespace qv::startup {

void wireHost(TphpMOD& mod) {
  bridge::Hooks& h = bridge::hooks();
  h.application = [] { return static_cast<TComponent*>(TApplication::Instance()); };
  h.forms = [] {
    std::vector<TComponent*> forms;
    TScreen* s = TScreen::Instance();
    // A missing screen gives an empty list; forms come in the screen's index order.
    for (int i = 0; s && i < s->FormCount(); ++i) forms.push_back(s->Forms(i));
    return forms;
  };
  h.setMainForm = [](TComponent* c) {
    // A component that is not a custom form is ignored and the main form stays as it was.
    if (auto* f = As<TCustomForm>(c)) TApplication::Instance()->SetMainForm(f);
  };
  h.removeEventEntry = [](TObject* obj) { events::RemoveEvents(obj); };

  mod.terminateApplication = [] { TApplication::Instance()->Terminate(); };
  mod.registerClasses = [] {
    bridge::registerHostClasses();
    events::RegisterHostEvents();
  };
  mod.addDirectFunctions = [](TPHPEngine& e) { lib::addDirectFunctions(e); };
}

}  // namespace qv::startup
