// The host's single-line edit: text hint, alignment, colours while focused, Enter as Tab,
// focus and blur events. Scripts create it under the name TEdit.
#pragma once
#include "toolkit/stdctrls/tedit.h"

namespace qv::controls {

// Shares the toolkit edit's name in its own namespace, so the base has to be written with the
// leading ::qv.
class TEdit : public ::qv::TEdit {
  QV_CLASS(TEdit)
 public:
  explicit TEdit(TComponent* owner) : ::qv::TEdit(owner) {}

  const std::string& TextHint() const { return textHint_; }
  void SetTextHint(const std::string& v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TColor ColorOnEnter() const { return colorOnEnter_; }
  // Only stored; a new colour takes effect at the next DoEnter, not while the edit already has
  // focus.
  void SetColorOnEnter(TColor v) { colorOnEnter_ = v; }
  TColor FontColorOnEnter() const { return fontColorOnEnter_; }
  void SetFontColorOnEnter(TColor v) { fontColorOnEnter_ = v; }
  int MarginLeft() const { return marginLeft_; }
  // Both margins go to the peer together; before the peer exists they are only stored and are
  // applied in InitPeer.
  void SetMarginLeft(int v) {
    marginLeft_ = v;
    ApplyMargins();
  }
  int MarginRight() const { return marginRight_; }
  void SetMarginRight(int v) {
    marginRight_ = v;
    ApplyMargins();
  }
  bool TabOnEnter() const { return tabOnEnter_; }
  void SetTabOnEnter(bool v) { tabOnEnter_ = v; }

  // Published as OnFocus and OnBlur, and called from DoEnter and DoExit before the base class
  // runs.
  TMethod FOnFocus, FOnBlur;

 protected:
  void InitPeer() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void TextChanged() override;

 private:
  void ShowHintText();
  void ApplyMargins();
  std::string textHint_;
  TAlignment alignment_ = taLeftJustify;
  TColor colorOnEnter_ = clNone, fontColorOnEnter_ = clNone;
  // The colour and font colour as they were on entry, put back on exit.
  TColor savedColor_ = clNone, savedFontColor_ = clNone;
  int marginLeft_ = 0, marginRight_ = 0;
  bool tabOnEnter_ = false;
};

}  // namespace qv::controls
