// Printer setup dialog (paper orientation and size).
#pragma once
#include "toolkit/dialogs/tcommondialog.h"

namespace qv {

class TPrinterSetupDialog : public TCommonDialog {
  QV_CLASS(TPrinterSetupDialog)
 public:
  explicit TPrinterSetupDialog(TComponent* owner) : TCommonDialog(owner) {}
  int Orientation() const { return orientation_; }  // 0 portrait, 1 landscape
  int PaperSize() const { return paperSize_; }

 protected:
  bool Run() override;

 private:
  int orientation_ = 0, paperSize_ = 0;
};

}  // namespace qv
