// One scroll bar of a scrolling container (range, position, increment, visibility).
#pragma once
#include "toolkit/kernel/toolkittypes.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TScrollingWinControl;

class TControlScrollBar : public TPersistent {
  QV_CLASS(TControlScrollBar)
 public:
  explicit TControlScrollBar(TScrollingWinControl* control = nullptr, TScrollBarKind kind = sbHorizontal)
      : control_(control), kind_(kind) {}
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override;
  // Range is stored only while the owner does not scroll automatically.
  bool StoresProperty(const TPropInfo* prop) const override;

  TScrollBarKind Kind() const { return kind_; }
  int ButtonSize() const { return buttonSize_; }
  void SetButtonSize(int v) { buttonSize_ = v; }
  TColor Color() const { return color_; }
  void SetColor(TColor v) {
    color_ = v;
    parentColor_ = false;
  }
  int Increment() const { return increment_; }
  void SetIncrement(int v);
  int Margin() const { return margin_; }
  void SetMargin(int v) { margin_ = v; }
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v) { parentColor_ = v; }
  int Position() const;
  void SetPosition(int v);
  int Range() const;
  void SetRange(int v);
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool v) { smooth_ = v; }
  int Size() const { return size_; }
  void SetSize(int v) { size_ = v; }
  int Style() const { return style_; }
  void SetStyle(int v) { style_ = v; }
  int ThumbSize() const { return thumbSize_; }
  void SetThumbSize(int v) { thumbSize_ = v; }
  bool Tracking() const { return tracking_; }
  void SetTracking(bool v) { tracking_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Shown on screen: visible with a range beyond the client size.
  bool IsScrollBarVisible() const;

 private:
  void Update();
  int CurrentRange() const;  // the range, automatic ranges brought up to date first
  TScrollingWinControl* control_;
  TScrollBarKind kind_;
  int buttonSize_ = 0, increment_ = 8, margin_ = 0, position_ = 0, range_ = 0, size_ = 0, style_ = 0, thumbSize_ = 0;
  TColor color_ = clBtnHighlight;
  bool parentColor_ = true, smooth_ = false, tracking_ = false, visible_ = true;
};

}  // namespace qv
