// File save dialog.
#pragma once
#include "toolkit/dialogs/topendialog.h"

namespace qv {

class TSaveDialog : public TOpenDialog {
  QV_CLASS(TSaveDialog)
 public:
  explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

 protected:
  // This override is the only thing that sets TSaveDialog apart from TOpenDialog.
  bool IsSave() const override { return true; }
};

}  // namespace qv
