/*
 * Implements the modeless find dialog. Execute creates a backend find window on first use, and
 * that window's callback routes each button action into Action. The texts and option bits live
 * both in the dialog and in the window: setters push them to an open window, and ReadWindow pulls
 * the user's edits back before OnFind fires.
 */
#include "toolkit/dialogs/tfinddialog.h"

#include "toolkit/backend/dialogbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiFindOptions() {
  static const TTypeInfo e =
      TTypeInfo::Enum("TFindOption", {"frDown", "frFindNext", "frHideMatchCase", "frHideWholeWord", "frHideUpDown",
                                      "frMatchCase", "frDisableMatchCase", "frDisableUpDown", "frDisableWholeWord",
                                      "frReplace", "frReplaceAll", "frWholeWord", "frShowHelp"});
  static const TTypeInfo s = TTypeInfo::Set("TFindOptions", &e);
  return &s;
}
}  // namespace

const TPropInfo* TFindDialog::CatalogProp(std::string_view name) {
  using C = TFindDialog;
  static const TPropCatalogue catalogue({Prop<&C::FindText, &C::SetFindText>("FindText", tiString()),
                                         Prop<&C::Options, &C::SetOptions>("Options", tiFindOptions(), frDown),
                                         Event<&C::FOnFind>("OnFind", "TNotifyEvent")},
                                        &TCommonDialog::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TFindDialog, TCommonDialog,
                PublishList({}, "Ctl3D FindText HelpContext Options OnClose OnFind OnShow", &TFindDialog::CatalogProp))

TFindDialog::TFindDialog(TComponent* owner) : TCommonDialog(owner) {}
// MarkDestroying comes before the window is released, so any action the window reports while
// closing is dropped by the Destroying check in Action.
TFindDialog::~TFindDialog() {
  MarkDestroying();
  window_.reset();
}

const std::string& TFindDialog::FindText() const { return findText_; }

void TFindDialog::SetFindText(const std::string& v) {
  findText_ = v;
  if (window_) window_->SetTexts(findText_, replaceText_);
}

void TFindDialog::SetOptions(uint32_t v) {
  options_ = v;
  if (window_) window_->SetOptions(v);
}

bool TFindDialog::Execute() {
  // The window is created once and then reused, so IsReplace is consulted only at creation. When
  // the backend yields no window, Execute returns false. OnShow fires only when the window is not
  // already visible, so a second Execute only shows it again at the stored position.
  if (!window_) window_ = DialogBackend::CreateFindWindow(IsReplace(), [this](int action) { Action(action); });
  if (!window_) return false;
  window_->SetTexts(findText_, replaceText_);
  window_->SetOptions(options_);
  if (!window_->Visible()) DoShow();
  window_->Show(position_.X, position_.Y);
  return true;
}

void TFindDialog::CloseDialog() {
  if (window_) window_->Close();
}

// The window keeps the texts and option boxes; the dialog reads them back before each event.
void TFindDialog::ReadWindow() {
  findText_ = window_->FindText();
  replaceText_ = window_->ReplaceText();
  // Only direction, match case and whole word come from the window; FindNext, Replace and
  // ReplaceAll are cleared and all other bits are kept. Example: options_ 0x206 with window
  // options 0x021 gives 0x025.
  uint32_t shown = frDown | frMatchCase | frWholeWord;
  options_ = (options_ & ~(shown | frFindNext | frReplace | frReplaceAll)) | (window_->Options() & shown);
}

void TFindDialog::Action(int action) {
  if (Destroying()) return;
  // Action 3 leads only to OnClose, with nothing read back; any other value is handled as a find
  // request.
  if (action == 3) {
    DoClose();
    return;
  }
  ReadWindow();
  options_ |= frFindNext;
  CallEvent<TNotifyEvent>(FOnFind, this);
}

}  // namespace qv
