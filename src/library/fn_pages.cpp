// Page and tab control functions: tabs at a point, the pages of a page control, the page
// control of a sheet.
#include "library/libraries.h"
#include "library/objectargs.h"
#include "toolkit/comctrls/tcustomtabcontrol.h"
#include "toolkit/comctrls/tpagecontrol.h"
#include "toolkit/comctrls/ttabsheet.h"

namespace qv::lib {
namespace {
using P = ParamType;

void tabIndexOfXY(DeclaredCall& c) {
  auto* tabs = requiredArg<TCustomTabControl>(c[0]);
  c.result = Variant::int32(tabs->IndexOfTabAt(int(c[1].value.toInt()), int(c[2].value.toInt())));
}

// Get-or-set; a page that does not belong to the control is ignored, as are all errors.
void activePage(DeclaredCall& c) {
  auto* pc = objectArgAs<TPageControl>(c[0]);
  if (!pc) return;
  if (c[1].value.isNull()) {
    c.result = handleValue(pc->ActivePage());
    return;
  }
  try {
    if (auto* page = objectArgAs<TTabSheet>(c[1])) pc->SetActivePage(page);
  } catch (...) {
  }
}

void pageCount(DeclaredCall& c) { c.result = Variant::int32(requiredArg<TPageControl>(c[0])->PageCount()); }

void pageAt(DeclaredCall& c) {
  auto* pc = requiredArg<TPageControl>(c[0]);
  if (TTabSheet* page = pc->Pages(int(c[1].value.toInt()))) c.result = handleValue(page);
}

// With the number 0 reads the sheet's page control; otherwise makes the object the sheet's
// page control, no object taking the sheet out. Another kind of object changes nothing.
void tabSheetParent(DeclaredCall& c) {
  auto* sheet = requiredArg<TTabSheet>(c[0]);
  const Variant& v = c[1].value;
  if (!v.isNull() && v.toInt() == 0) {
    c.result = handleValue(sheet->PageControl());
    return;
  }
  TObject* target = objectArg(c[1]);
  if (target && !As<TPageControl>(target)) return;
  sheet->SetPageControl(As<TPageControl>(target));
}

}  // namespace

void declarePageFunctions() {
  TPHPLibrary& lib = library("PHPLibrary");
  lib.add({"tabcontrol_indexofxy", {P::tpUnknown, P::tpUnknown, P::tpUnknown}, tabIndexOfXY});
  lib.add({"pagecontrol_activepage", {P::tpUnknown, P::tpUnknown}, activePage});
  lib.add({"pagecontrol_pagecount", {P::tpUnknown}, pageCount});
  lib.add({"pagecontrol_pages", {P::tpUnknown, P::tpUnknown}, pageAt});
  library("libForms").add({"tabsheet_parent", {P::tpUnknown, P::tpUnknown}, tabSheetParent});
}

}  // namespace qv::lib
