/*
 * Publishes TColorDialog's properties and runs the colour picker through the dialog backend,
 * carrying sixteen custom colours in and out of a string list. Run reads the entries ColorA to
 * ColorP, hands them with the current colour to the backend, and only on confirmation stores the
 * colour and rewrites the list in the same format.
 */
#include "toolkit/dialogs/tcolordialog.h"

#include <cstdio>
#include "toolkit/backend/dialogbackend.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstringlist.h"

namespace qv {

namespace {
const TTypeInfo* tiColorDialogOptions() {
  static const TTypeInfo e = TTypeInfo::Enum(
      "TColorDialogOption", {"cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor", "cdAnyColor"});
  static const TTypeInfo s = TTypeInfo::Set("TColorDialogOptions", &e);
  return &s;
}
}  // namespace

using D = TColorDialog;
QV_DEFINE_CLASS(TColorDialog, TCommonDialog,
                PublishList({Prop<&D::Color, &D::SetColor>("Color", tiColor(), clBlack),
                             Prop<&D::CustomColors, &D::SetCustomColors>("CustomColors",
                                                                         ClassType<TStrings>("TStrings")),
                             Prop<&D::Options, &D::SetOptions>("Options", tiColorDialogOptions(), 0)},
                            "Ctl3D Color CustomColors HelpContext Options OnClose OnShow", &TCommonDialog::CatalogProp))

TColorDialog::TColorDialog(TComponent* owner) : TCommonDialog(owner), custom_(new TStringList) {}
TColorDialog::~TColorDialog() { delete custom_; }

TStrings* TColorDialog::CustomColors() const { return custom_; }
void TColorDialog::SetCustomColors(TStrings* v) { custom_->Assign(v); }

// Each absent or empty entry becomes clWhite, and values parse as hex with strtol, so "ColorC=FF"
// gives 0xFF. Only bit 0 of Options (cdFullOpen) reaches the backend.
bool TColorDialog::Run() {
  std::vector<TColor> custom;
  for (int i = 0; i < 16; ++i) {
    std::string v = custom_->Values(std::string("Color") + char('A' + i));
    custom.push_back(v.empty() ? clWhite : TColor(std::strtol(v.c_str(), nullptr, 16)));
  }
  TColor c = color_;
  if (!DialogBackend::RunColorDialog(c, custom, options_ & 1)) return false;
  color_ = c;
  // BeginUpdate and EndUpdate batch the clear and the adds into one change.
  custom_->BeginUpdate();
  custom_->Clear();
  // The cap of 16 keeps the letters within A to P; each colour is masked to 24 bits and written as
  // six hex digits, so 0x0000FF becomes "ColorA=0000FF".
  for (size_t i = 0; i < custom.size() && i < 16; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", unsigned(custom[i]) & 0xFFFFFFu);
    custom_->Add(std::string("Color") + char('A' + i) + "=" + buf);
  }
  custom_->EndUpdate();
  return true;
}

}  // namespace qv
