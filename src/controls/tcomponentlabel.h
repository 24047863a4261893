// The name label under a non-visual component's placeholder: its caption on its colour.
#pragma once
#include "toolkit/controls/tcustomcontrol.h"

namespace qv::controls {

class TComponentLabel : public TCustomControl {
  QV_CLASS(TComponentLabel)
 public:
  explicit TComponentLabel(TComponent* owner);
  const std::string& LabelCaption() const { return caption_; }
  void SetLabelCaption(const std::string& v);
  TControl* Placeholder() const { return placeholder_; }
  void SetPlaceholder(TControl* v) { placeholder_ = v; }
  // Size that shows the caption with one pixel around it.
  void FitCaption();

 protected:
  void Paint() override;

 private:
  std::string caption_;
  TControl* placeholder_ = nullptr;
};

}  // namespace qv::controls
