// Common dialog functions.
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/dialogs/tcommondialog.h"
#include "toolkit/dialogs/tfinddialog.h"
#include "toolkit/dialogs/topendialog.h"
#include "toolkit/kernel/tstrings.h"

namespace qv::lib {
namespace {

// Runs any common dialog and returns whether Execute reported true; a non-dialog argument is
// rejected by requiredArg.
void dialogExecute(DeclaredCall& c) { c.result = Variant::boolean(requiredArg<TCommonDialog>(c[0])->Execute()); }

void dialogItems(DeclaredCall& c) {
  // Only open dialogs have a result: their chosen files as one text. Other objects give nothing.
  if (auto* d = objectArgAs<TOpenDialog>(c[0])) c.result = Variant::bytes(d->Files()->Text());
}

void dialogClose(DeclaredCall& c) {
  // Closes only find dialogs; other arguments are ignored.
  if (auto* d = objectArgAs<TFindDialog>(c[0])) d->CloseDialog();
}

constexpr Declared kDeclared[] = {
    {Lib::LibDialogs, "dialog_execute", "u", dialogExecute},
    {Lib::LibDialogs, "dialog_items", "u", dialogItems},
    {Lib::LibDialogs, "dialog_close", "u", dialogClose},
};

}  // namespace

extern const Family dialogFamily{kDeclared};

}  // namespace qv::lib
