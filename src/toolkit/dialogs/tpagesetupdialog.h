// Page setup dialog: margins and paper size in the dialog's units.
#pragma once
#include "toolkit/dialogs/tcommondialog.h"

namespace qv {

// Plain holder of page-setup values: setters only store, and nothing is checked until Run shows
// them.
class TPageSetupDialog : public TCommonDialog {
  QV_CLASS(TPageSetupDialog)
 public:
  explicit TPageSetupDialog(TComponent* owner) : TCommonDialog(owner) {}
  int MarginLeft() const { return margin_[0]; }
  void SetMarginLeft(int v) { margin_[0] = v; }
  int MarginTop() const { return margin_[1]; }
  void SetMarginTop(int v) { margin_[1] = v; }
  int MarginRight() const { return margin_[2]; }
  void SetMarginRight(int v) { margin_[2] = v; }
  int MarginBottom() const { return margin_[3]; }
  void SetMarginBottom(int v) { margin_[3] = v; }
  int MinMarginLeft() const { return minMargin_[0]; }
  void SetMinMarginLeft(int v) { minMargin_[0] = v; }
  int MinMarginTop() const { return minMargin_[1]; }
  void SetMinMarginTop(int v) { minMargin_[1] = v; }
  int MinMarginRight() const { return minMargin_[2]; }
  void SetMinMarginRight(int v) { minMargin_[2] = v; }
  int MinMarginBottom() const { return minMargin_[3]; }
  void SetMinMarginBottom(int v) { minMargin_[3] = v; }
  int PageWidth() const { return pageWidth_; }
  void SetPageWidth(int v) { pageWidth_ = v; }
  int PageHeight() const { return pageHeight_; }
  void SetPageHeight(int v) { pageHeight_ = v; }
  int Units() const { return units_; }
  void SetUnits(int v) { units_ = v; }
  uint32_t Options() const { return options_; }
  void SetOptions(uint32_t v) { options_ = v; }

 protected:
  bool Run() override;

 private:
  // Indexed 0 left, 1 top, 2 right, 3 bottom, as the accessors above show. Every margin starts at
  // 2500 and every minimum margin at 0.
  int margin_[4] = {2500, 2500, 2500, 2500};
  int minMargin_[4] = {0, 0, 0, 0};
  int pageWidth_ = 21000, pageHeight_ = 29700, units_ = 0;
  // Only bit 0 is set by default. SetOptions replaces the whole mask, so a caller must OR in any
  // bits it wants to keep.
  uint32_t options_ = 1u << 0;  // psoDefaultMinMargins
};

}  // namespace qv
