// A container that can scroll its children (scroll boxes, forms, frames).
#pragma once
#include "toolkit/backend/tformpeers.h"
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
  int ScrollPos(TScrollBarKind bar) const override;
  void SetScrollPos(TScrollBarKind bar, int pos) override;
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  void InitPeer() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void PeerScrolled(int code, int& pos) override;
  // Scroll boxes show their bars in a scrolling peer; forms and frames have none.
  std::unique_ptr<TWidgetPeer> KeepScrollPeer(TNewPeer<TScrollBoxPeer> peer) {
    return KeepPeer(std::move(peer), scrollPeer_);
  }
  TScrollBoxPeer* ScrollPeer() const { return PeerView(scrollPeer_); }

 private:
  friend class TControlScrollBar;
  template <class T, bool T::*, void (T::*)()>
  friend class TDeferredWork;
  void CalcAutoRange();
  // Brings the ranges up to date when the children changed since they were last worked out.
  void UpdateAutoRange();
  TControlScrollBar* horz_;
  TControlScrollBar* vert_;
  bool autoScroll_ = true;
  bool autoRangePending_ = false;
  // The automatic ranges cover every child: worked out once per batch of changes (or when
  // read), not on every child's move, which would cost a pass over all siblings each time.
  using AutoRangeWork = TDeferredWork<TScrollingWinControl, &TScrollingWinControl::autoRangePending_,
                                      &TScrollingWinControl::CalcAutoRange>;
  TScrollBoxPeer* scrollPeer_ = nullptr;
};

}  // namespace qv
