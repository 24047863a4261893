/*
 * Publishes TPrintDialog's properties and runs the print dialog through the backend's generic
 * field dialog. The type-info helpers build their enum and set descriptions once, as
 * function-local statics, and hand out pointers that stay valid for the rest of the program. Run
 * copies the current settings into five dialog fields. It writes the edited values back only when
 * the backend reports that the dialog was accepted, so a cancel leaves every setting as it was.
 */
#include "toolkit/dialogs/tprintdialog.h"

#include "toolkit/backend/dialogbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiPrintRange() {
  // The names follow the order of the TPrintRange enumerators, so a name's position is its enum
  // value.
  static const TTypeInfo t = TTypeInfo::Enum("TPrintRange", {"prAllPages", "prSelection", "prPageNums"});
  return &t;
}
const TTypeInfo* tiPrintDialogOptions() {
  static const TTypeInfo e = TTypeInfo::Enum("TPrintDialogOption", {"poPrintToFile", "poPageNums", "poSelection",
                                                                    "poWarning", "poHelp", "poDisablePrintToFile"});
  static const TTypeInfo s = TTypeInfo::Set("TPrintDialogOptions", &e);
  return &s;
}
}  // namespace

using D = TPrintDialog;
// Names in the published string that are not declared in this list, such as Ctl3D, HelpContext and
// OnShow, are looked up through TCommonDialog::CatalogProp.
QV_DEFINE_CLASS(TPrintDialog, TCommonDialog,
                PublishList({Prop<&D::Collate, &D::SetCollate>("Collate", tiBoolean(), 0),
                             Prop<&D::Copies, &D::SetCopies>("Copies", tiInteger(), 0),
                             Prop<&D::FromPage, &D::SetFromPage>("FromPage", tiInteger(), 0),
                             Prop<&D::MinPage, &D::SetMinPage>("MinPage", tiInteger(), 0),
                             Prop<&D::MaxPage, &D::SetMaxPage>("MaxPage", tiInteger(), 0),
                             Prop<&D::Options, &D::SetOptions>("Options", tiPrintDialogOptions(), 0),
                             Prop<&D::PrintToFile, &D::SetPrintToFile>("PrintToFile", tiBoolean(), 0),
                             Prop<&D::PrintRange, &D::SetPrintRange>("PrintRange", tiPrintRange(), prAllPages),
                             Prop<&D::ToPage, &D::SetToPage>("ToPage", tiInteger(), 0)},
                            "Collate Copies Ctl3D FromPage HelpContext MinPage MaxPage Options PrintToFile PrintRange "
                            "ToPage OnClose OnShow",
                            &TCommonDialog::CatalogProp))

bool TPrintDialog::Run() {
  std::vector<TDialogField> f(5);
  // The dialog shows at least 1 copy, so the default copies_ of 0 appears as 1. The field is
  // limited to 1..9999.
  f[0] = {TDialogField::Integer, "Number of &copies:", std::max(1, copies_), 1, 9999, {}};
  // The choice index is the TPrintRange value: 0 All pages, 1 Selection, 2 Pages.
  f[1] = {TDialogField::Choice, "Print &range:", int(printRange_), 0, 0, {"All pages", "Selection", "Pages"}};
  // From and To are bounded by MinPage..MaxPage. With the defaults, both are 0..0.
  f[2] = {TDialogField::Integer, "&From:", fromPage_, minPage_, maxPage_, {}};
  f[3] = {TDialogField::Integer, "&To:", toPage_, minPage_, maxPage_, {}};
  f[4] = {TDialogField::Boolean, "C&ollate", collate_, 0, 1, {}};
  // A cancelled dialog returns here, before any field is written back.
  if (!DialogBackend::RunFieldsDialog("Print", f)) return false;
  copies_ = f[0].value;
  printRange_ = TPrintRange(f[1].value);
  fromPage_ = f[2].value;
  toPage_ = f[3].value;
  // Any nonzero value from the check box counts as collate on.
  collate_ = f[4].value != 0;
  return true;
}

}  // namespace qv
