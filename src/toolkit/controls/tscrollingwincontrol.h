// A container that can scroll its children (scroll boxes, forms, frames).
#pragma once
#include "toolkit/controls/twincontrol.h"

namespace qv {

class TControlScrollBar;

class TScrollingWinControl : public TWinControl {
  QV_CLASS(TScrollingWinControl)
 public:
  explicit TScrollingWinControl(TComponent* owner);
  ~TScrollingWinControl() override;
  TControlScrollBar* HorzScrollBar() const { return horz_; }
  TControlScrollBar* VertScrollBar() const { return vert_; }
  void SetHorzScrollBar(TControlScrollBar* v);
  void SetVertScrollBar(TControlScrollBar* v);
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool v);
  // Moves every child by (dx, dy) and scrolls the contents.
  void ScrollBy(int dx, int dy);
  void ScrollInView(TControl* control);
  // Scroll bars took the new range/position/visibility.
  virtual void ScrollBarsChanged();
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  void InitPeer() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void PeerScrolled(int code, int& pos) override;

 private:
  void CalcAutoRange();
  TControlScrollBar* horz_;
  TControlScrollBar* vert_;
  bool autoScroll_ = true;
};

}  // namespace qv
