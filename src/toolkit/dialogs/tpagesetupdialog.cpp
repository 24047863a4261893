/*
 * Publishes TPageSetupDialog's properties and runs page setup as a generic four-field form through
 * the backend. Run edits only the margins. Each field starts from the current margin together with
 * the matching minimum margin, and the results are copied back only on confirmation. Page size,
 * units and options are published, but Run does not use them.
 */
#include "toolkit/dialogs/tpagesetupdialog.h"

#include "toolkit/backend/dialogbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiPageMeasureUnits() {
  static const TTypeInfo t = TTypeInfo::Enum("TPageMeasureUnits", {"pmDefault", "pmMillimeters", "pmInches"});
  return &t;
}
const TTypeInfo* tiPageSetupDialogOptions() {
  static const TTypeInfo e = TTypeInfo::Enum(
      "TPageSetupDialogOption", {"psoDefaultMinMargins", "psoDisableMargins", "psoDisableOrientation",
                                 "psoDisablePagePainting", "psoDisablePaper", "psoDisablePrinter", "psoMargins",
                                 "psoMinMargins", "psoShowHelp", "psoWarning", "psoNoNetworkButton"});
  static const TTypeInfo s = TTypeInfo::Set("TPageSetupDialogOptions", &e);
  return &s;
}
}  // namespace

using D = TPageSetupDialog;
QV_DEFINE_CLASS(TPageSetupDialog, TCommonDialog,
                PublishList({Prop<&D::MinMarginLeft, &D::SetMinMarginLeft>("MinMarginLeft", tiInteger()),
                             Prop<&D::MinMarginTop, &D::SetMinMarginTop>("MinMarginTop", tiInteger()),
                             Prop<&D::MinMarginRight, &D::SetMinMarginRight>("MinMarginRight", tiInteger()),
                             Prop<&D::MinMarginBottom, &D::SetMinMarginBottom>("MinMarginBottom", tiInteger()),
                             Prop<&D::MarginLeft, &D::SetMarginLeft>("MarginLeft", tiInteger()),
                             Prop<&D::MarginTop, &D::SetMarginTop>("MarginTop", tiInteger()),
                             Prop<&D::MarginRight, &D::SetMarginRight>("MarginRight", tiInteger()),
                             Prop<&D::MarginBottom, &D::SetMarginBottom>("MarginBottom", tiInteger()),
                             Prop<&D::Options, &D::SetOptions>("Options", tiPageSetupDialogOptions(), 1u << 0),
                             Prop<&D::PageWidth, &D::SetPageWidth>("PageWidth", tiInteger()),
                             Prop<&D::PageHeight, &D::SetPageHeight>("PageHeight", tiInteger()),
                             Prop<&D::Units, &D::SetUnits>("Units", tiPageMeasureUnits(), 0)},
                            "MinMarginLeft MinMarginTop MinMarginRight MinMarginBottom MarginLeft MarginTop "
                            "MarginRight MarginBottom Options PageWidth PageHeight Units OnClose OnShow",
                            &TCommonDialog::CatalogProp))

bool TPageSetupDialog::Run() {
  // Labels go in the order left, top, right, bottom, and index i of names, margin_ and minMargin_
  // must all refer to the same side.
  static const char* names[] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};
  std::vector<TDialogField> f(4);
  // Each field is an integer entry labelled from names, seeded with margin_[i] and given
  // minMargin_[i] and 100000. Example: MarginLeft 2500 with MinMarginLeft 500 builds {Integer,
  // "&Left:", 2500, 500, 100000}.
  for (int i = 0; i < 4; ++i) f[size_t(i)] = {TDialogField::Integer, names[i], margin_[i], minMargin_[i], 100000, {}};
  // Cancelling leaves every margin unchanged.
  if (!DialogBackend::RunFieldsDialog("Page Setup", f)) return false;
  // Only each field's value is read back, by the same index that built it.
  for (int i = 0; i < 4; ++i) margin_[i] = f[size_t(i)].value;
  return true;
}

}  // namespace qv
