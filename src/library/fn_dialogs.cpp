// Common dialog functions.
#include "library/libraries.h"
#include "library/objectargs.h"
#include "toolkit/dialogs/tcommondialog.h"
#include "toolkit/dialogs/tfinddialog.h"
#include "toolkit/dialogs/topendialog.h"
#include "toolkit/kernel/tstrings.h"

namespace qv::lib {
namespace {
using P = ParamType;

void dialogExecute(DeclaredCall& c) {
  auto* d = objectArgAs<TCommonDialog>(c[0]);
  if (!d) throw std::runtime_error("no dialog");
  c.result = Variant::boolean(d->Execute());
}

void dialogItems(DeclaredCall& c) {
  if (auto* d = objectArgAs<TOpenDialog>(c[0])) c.result = Variant::bytes(d->Files()->Text());
}

void dialogClose(DeclaredCall& c) {
  if (auto* d = objectArgAs<TFindDialog>(c[0])) d->CloseDialog();
}

}  // namespace

void declareDialogFunctions() {
  TPHPLibrary& lib = library("libDialogs");
  lib.add({"dialog_execute", {P::tpUnknown}, dialogExecute});
  lib.add({"dialog_items", {P::tpUnknown}, dialogItems});
  lib.add({"dialog_close", {P::tpUnknown}, dialogClose});
}

}  // namespace qv::lib
