// Modeless find-and-replace dialog: OnFind, and OnReplace for Replace and Replace All.
#pragma once
#include "toolkit/dialogs/tfinddialog.h"

namespace qv {

class TReplaceDialog : public TFindDialog {
  QV_CLASS(TReplaceDialog)
 public:
  explicit TReplaceDialog(TComponent* owner) : TFindDialog(owner) {}
  const std::string& ReplaceText() const { return replaceText_; }
  void SetReplaceText(const std::string& v);
  TMethod FOnReplace;  // TNotifyEvent

 protected:
  bool IsReplace() const override { return true; }
  void Action(int action) override;
};

}  // namespace qv
