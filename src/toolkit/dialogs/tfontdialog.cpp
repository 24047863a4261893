/*
 * Publishes TFontDialog's properties and runs the font picker on a local copy of its font, so the
 * dialog's Font changes only when the user confirms.
 */
#include "toolkit/dialogs/tfontdialog.h"

#include "toolkit/backend/dialogbackend.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiFontDialogDevice() {
  static const TTypeInfo t = TTypeInfo::Enum("TFontDialogDevice", {"fdScreen", "fdPrinter", "fdBoth"});
  return &t;
}
const TTypeInfo* tiFontDialogOptions() {
  static const TTypeInfo e =
      TTypeInfo::Enum("TFontDialogOption",
                      {"fdAnsiOnly", "fdTrueTypeOnly", "fdEffects", "fdFixedPitchOnly", "fdForceFontExist",
                       "fdNoFaceSel", "fdNoOEMFonts", "fdNoSimulations", "fdNoSizeSel", "fdNoStyleSel",
                       "fdNoVectorFonts", "fdShowHelp", "fdWysiwyg", "fdLimitSize", "fdScalableOnly", "fdApplyButton"});
  static const TTypeInfo s = TTypeInfo::Set("TFontDialogOptions", &e);
  return &s;
}
}  // namespace

using D = TFontDialog;
// The Options default 1u << 2 is fdEffects, matching the field's initial value.
QV_DEFINE_CLASS(TFontDialog, TCommonDialog,
                PublishList({Prop<&D::Device, &D::SetDevice>("Device", tiFontDialogDevice(), 0),
                             Prop<&D::Font, &D::SetFont>("Font", ClassType<TFont>("TFont")),
                             Prop<&D::MaxFontSize, &D::SetMaxFontSize>("MaxFontSize", tiInteger(), 0),
                             Prop<&D::MinFontSize, &D::SetMinFontSize>("MinFontSize", tiInteger(), 0),
                             Prop<&D::Options, &D::SetOptions>("Options", tiFontDialogOptions(), 1u << 2),
                             Event<&D::FOnApply>("OnApply", "TFDApplyEvent")},
                            "Ctl3D Font Device HelpContext MinFontSize MaxFontSize Options OnApply OnClose OnShow",
                            &TCommonDialog::CatalogProp))

TFontDialog::TFontDialog(TComponent* owner) : TCommonDialog(owner), font_(new TFont) {}
TFontDialog::~TFontDialog() { delete font_; }
void TFontDialog::SetFont(TFont* v) { font_->Assign(v); }

bool TFontDialog::Run() {
  TFont f;
  f.Assign(font_);
  // Size limits reach the backend only when bit 13 (fdLimitSize in the ordinal list above) is set;
  // otherwise both are 0. Example: with that bit set, Min 8 and Max 72 pass 8 and 72.
  bool limit = options_ & (1u << 13);
  if (!DialogBackend::RunFontDialog(f, limit ? minFontSize_ : 0, limit ? maxFontSize_ : 0)) return false;
  // font_'s colour is put back over whatever the backend chose before the copy returns into font_.
  f.SetColor(font_->Color());
  font_->Assign(&f);
  return true;
}

}  // namespace qv
