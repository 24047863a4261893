// Colour picker dialog.
#pragma once
#include "toolkit/dialogs/tcommondialog.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TStrings;
class TStringList;

class TColorDialog : public TCommonDialog {
  QV_CLASS(TColorDialog)
 public:
  explicit TColorDialog(TComponent* owner);
  ~TColorDialog() override;
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  // Lines "ColorA=RRGGBB"… as hex BGR values, up to ColorP.
  TStrings* CustomColors() const;
  void SetCustomColors(TStrings* v);
  uint32_t Options() const { return options_; }
  void SetOptions(uint32_t v) { options_ = v; }

 protected:
  bool Run() override;

 private:
  TColor color_ = clBlack;
  TStringList* custom_;
  uint32_t options_ = 0;
};

}  // namespace qv
