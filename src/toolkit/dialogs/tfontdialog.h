// Font picker dialog.
#pragma once
#include "toolkit/dialogs/tcommondialog.h"

namespace qv {

class TFont;

// SetFont hands its argument to the owned font's Assign and keeps its own pointer.
class TFontDialog : public TCommonDialog {
  QV_CLASS(TFontDialog)
 public:
  explicit TFontDialog(TComponent* owner);
  ~TFontDialog() override;
  TFont* Font() const { return font_; }
  void SetFont(TFont* v);
  int Device() const { return device_; }
  void SetDevice(int v) { device_ = v; }
  int MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(int v) { minFontSize_ = v; }
  int MaxFontSize() const { return maxFontSize_; }
  void SetMaxFontSize(int v) { maxFontSize_ = v; }
  uint32_t Options() const { return options_; }
  void SetOptions(uint32_t v) { options_ = v; }
  TMethod FOnApply;

 protected:
  bool Run() override;

 private:
  // Owned: created in the constructor and deleted in the destructor.
  TFont* font_;
  // Run reads MinFontSize and MaxFontSize only when Options has bit 13 set, and does not read
  // Device.
  int device_ = 0, minFontSize_ = 0, maxFontSize_ = 0;
  uint32_t options_ = 1u << 2;  // fdEffects
};

}  // namespace qv
