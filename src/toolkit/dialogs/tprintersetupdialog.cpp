/*
 * Publishes only inherited properties, and runs a two-choice dialog for orientation and paper
 * size. The chosen indices are written back only when the dialog is accepted.
 */
#include "toolkit/dialogs/tprintersetupdialog.h"

#include "toolkit/backend/dialogbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TPrinterSetupDialog, TCommonDialog,
                PublishList({}, "Ctl3D HelpContext OnClose OnShow", &TCommonDialog::CatalogProp))

bool TPrinterSetupDialog::Run() {
  std::vector<TDialogField> f(2);
  f[0] = {TDialogField::Choice, "&Orientation:", orientation_, 0, 0, {"Portrait", "Landscape"}};
  // paperSize_ is an index into this list: for example, 0 is A4 and 2 is Legal.
  f[1] = {TDialogField::Choice, "Paper si&ze:", paperSize_, 0, 0, {"A4", "Letter", "Legal", "A3", "A5"}};
  if (!DialogBackend::RunFieldsDialog("Print Setup", f)) return false;
  orientation_ = f[0].value;
  paperSize_ = f[1].value;
  return true;
}

}  // namespace qv
