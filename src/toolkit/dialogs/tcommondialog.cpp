/*
 * Registers TCommonDialog's published properties and implements Execute, which wraps the
 * subclass's Run between the OnShow and OnClose events.
 */
#include "toolkit/dialogs/tcommondialog.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCommonDialog, TComponent,
                PublishList({}, "Ctl3D HelpContext OnClose OnShow", &TCommonDialog::CatalogProp))

const TPropInfo* TCommonDialog::CatalogProp(std::string_view name) {
  using C = TCommonDialog;
  static const TPropCatalogue catalogue({Prop<&C::Ctl3D, &C::SetCtl3D>("Ctl3D", tiBoolean(), 1),
                                         Prop<&C::HelpContext, &C::SetHelpContext>("HelpContext", tiHelpContext(), 0),
                                         Event<&C::FOnClose>("OnClose", "TNotifyEvent"),
                                         Event<&C::FOnShow>("OnShow", "TNotifyEvent")});
  return catalogue.Find(name);
}

// OnClose fires once whether Run returns or throws, and the exception is rethrown afterwards; if
// OnShow itself throws, neither Run nor OnClose runs.
bool TCommonDialog::Execute() {
  DoShow();
  bool ok = false;
  try {
    ok = Run();
  } catch (...) {
    DoClose();
    throw;
  }
  DoClose();
  return ok;
}

}  // namespace qv
