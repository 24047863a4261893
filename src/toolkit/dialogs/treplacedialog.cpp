/*
 * Adds the replace text and the OnReplace event to the find dialog. SetReplaceText pushes both
 * texts to an open window. Action handles the two replace buttons itself and passes every other
 * action on to TFindDialog.
 */
#include "toolkit/dialogs/treplacedialog.h"

#include "toolkit/backend/dialogbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TReplaceDialog, TFindDialog,
                PublishList({Prop<&TReplaceDialog::ReplaceText, &TReplaceDialog::SetReplaceText>("ReplaceText",
                                                                                                 tiString()),
                             Event<&TReplaceDialog::FOnReplace>("OnReplace", "TNotifyEvent")},
                            "Ctl3D FindText HelpContext Options ReplaceText OnClose OnFind OnReplace OnShow",
                            &TFindDialog::CatalogProp))

void TReplaceDialog::SetReplaceText(const std::string& v) {
  replaceText_ = v;
  if (window_) window_->SetTexts(findText_, replaceText_);
}

void TReplaceDialog::Action(int action) {
  // Action 1 is Replace and action 2 is Replace All. ReadWindow runs first so that the texts and
  // options match the window before OnReplace fires.
  if (action == 1 || action == 2) {
    if (Destroying()) return;
    ReadWindow();
    // Replace sets frReplace, and Replace All sets frReplace and frReplaceAll. Bits are only ORed
    // in here, never cleared.
    options_ |= action == 1 ? frReplace : frReplace | frReplaceAll;
    CallEvent<TNotifyEvent>(FOnReplace, this);
    return;
  }
  TFindDialog::Action(action);
}

}  // namespace qv
