// Control bar: every child control is a band in rows RowSize high, with a grabber on its left
// the user drags it by to another place or row.
#pragma once
#include "toolkit/controls/tcustomcontrol.h"

namespace qv {

class TControlBar : public TCustomControl {
  QV_CLASS(TControlBar)
 public:
  explicit TControlBar(TComponent* owner);
  int RowSize() const { return rowSize_; }
  void SetRowSize(int v);
  bool RowSnap() const { return rowSnap_; }
  void SetRowSnap(bool v) { rowSnap_ = v; }
  bool AutoDrag() const { return autoDrag_; }
  void SetAutoDrag(bool v) { autoDrag_ = v; }
  bool AutoDock() const { return autoDock_; }
  void SetAutoDock(bool v) { autoDock_ = v; }
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut v);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut v);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v);
  // Bands in rows: by their Top's row, then left to right, each after the previous grabber.
  void AlignControls(TControl* control, TRect& rect) override;
  // The band whose grabber is at a client point; null when none.
  TControl* BandAtGrabber(TPoint p) const;
  static constexpr int kGrabber = 11;  // grabber width left of each band

  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Notification(TComponent* component, TOperation operation) override;

  QV_EVENT_ACCESSORS(OnBandMove)
  QV_EVENT_ACCESSORS(OnPaint)

 protected:
  TMethod FOnBandMove, FOnPaint, FOnBandDrag, FOnBandInfo, FOnBandPaint;

 private:
  int Edge() const;  // the bevels' width inside the bar
  int rowSize_ = 26;
  bool rowSnap_ = true, autoDrag_ = true, autoDock_ = true;
  TBevelCut bevelInner_ = bvRaised, bevelOuter_ = bvLowered;
  int bevelWidth_ = 1;
  TControl* dragging_ = nullptr;
  TPoint dragOffset_;
};

}  // namespace qv
