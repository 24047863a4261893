// Page and tab control functions: tabs at a point, the pages of a page control, the page
// control of a sheet.
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/comctrls/tcustomtabcontrol.h"
#include "toolkit/comctrls/tpagecontrol.h"
#include "toolkit/comctrls/ttabsheet.h"

namespace qv::lib {
namespace {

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

constexpr Declared kDeclared[] = {
    {Lib::PHPLibrary, "tabcontrol_indexofxy", "uuu", tabIndexOfXY},
    {Lib::PHPLibrary, "pagecontrol_activepage", "uu", activePage},
    {Lib::PHPLibrary, "pagecontrol_pagecount", "u", member<TPageControl, &TPageControl::PageCount>},
    {Lib::PHPLibrary, "pagecontrol_pages", "uu", pageAt},
    {Lib::LibForms, "tabsheet_parent", "uu", tabSheetParent},
};

}  // namespace

extern const Family pageFamily{kDeclared};

}  // namespace qv::lib
