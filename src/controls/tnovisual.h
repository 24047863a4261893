// The placeholder that shows a non-visual component on a designed form: an icon in a
// fixed-size dotted box with the component's name underneath. Scripts know it as __TNoVisual.
#pragma once
#include "toolkit/controls/tcustomcontrol.h"

namespace qv {
class TBitmap;
}

namespace qv::controls {

class TComponentLabel;

class TNoVisual : public TCustomControl {
  QV_CLASS(TNoVisual)
 public:
  explicit TNoVisual(TComponent* owner);
  ~TNoVisual() override;

  std::string IconName() const { return iconName_; }
  void SetIconName(const std::string& v);
  int RealWidth() const { return realWidth_; }
  void SetRealWidth(int v);
  int RealHeight() const { return realHeight_; }
  void SetRealHeight(int v);
  const std::string& NoVisualCaption() const { return caption_; }
  void SetNoVisualCaption(const std::string& v);
  void SetDblClick(const TMethod& m);

  TBitmap* Icon() const { return icon_; }
  void LoadIcon(const std::string& file);  // any picture file
  void ClearIcon();
  TComponentLabel* NameLabel() const { return label_; }

  void SetParent(TWinControl* parent) override;
  void SetName(const std::string& name) override;
  // Gives the name label its parent, look, caption and place under the box.
  void PlaceLabel();

 protected:
  void Paint() override;
  void BoundsChanged(bool sized) override;

 private:
  std::string iconName_, caption_;
  int realWidth_ = 25, realHeight_ = 25;
  TBitmap* icon_;
  TComponentLabel* label_;
};

}  // namespace qv::controls
