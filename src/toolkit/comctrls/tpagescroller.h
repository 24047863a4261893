// Page scroller: shows part of one wide (or tall) control and scrolls it with arrow buttons at
// its ends; Position is how far the control is scrolled.
#pragma once
#include "toolkit/controls/tcustomcontrol.h"

namespace qv {

enum TPageScrollerOrientation { soHorizontal, soVertical };
enum TPageScrollerButton { sbFirst, sbLast };

// OnScroll: the user pressed an arrow; delta (pixels) may be changed.
using TPageScrollEvent = void (*)(void* data, TObject* sender, TShiftState shift, int x, int y,
                                  TPageScrollerOrientation orientation, int* delta);

class TPageScroller : public TCustomControl {
  QV_CLASS(TPageScroller)
 public:
  explicit TPageScroller(TComponent* owner);
  TWinControl* Control() const { return control_; }
  void SetControl(TWinControl* v);
  TPageScrollerOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPageScrollerOrientation v);
  int ButtonSize() const { return buttonSize_; }
  void SetButtonSize(int v);
  int Margin() const { return margin_; }
  void SetMargin(int v);
  // Kept between 0 and how much of the control does not fit.
  int Position() const { return position_; }
  void SetPosition(int v);
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool v) { autoScroll_ = v; }
  bool DragScroll() const { return dragScroll_; }
  void SetDragScroll(bool v) { dragScroll_ = v; }
  int MaxPosition() const;
  // Whether the arrow at the start (sbFirst) or end (sbLast) shows.
  bool ButtonVisible(TPageScrollerButton button) const;
  // One press of an arrow: OnScroll may change the step; then the control moves.
  void ScrollBy(TPageScrollerButton button, TShiftState shift, int x, int y);

  void AlignControls(TControl* control, TRect& rect) override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Notification(TComponent* component, TOperation operation) override;
  QV_EVENT_ACCESSORS(OnScroll)

 protected:
  void Loaded() override;
  TMethod FOnScroll;

 private:
  TWinControl* control_ = nullptr;
  TPageScrollerOrientation orientation_ = soHorizontal;
  int buttonSize_ = 12, margin_ = 0, position_ = 0;
  bool autoScroll_ = false, dragScroll_ = true, placing_ = false;
};

}  // namespace qv
