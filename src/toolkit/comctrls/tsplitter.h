// Splitter: a bar between aligned controls; dragging it resizes the control aligned before it
// on the same side, and the parent's alignment moves the rest.
#pragma once
#include "toolkit/controls/tgraphiccontrol.h"

namespace qv {

enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

using TCanResizeSizeEvent = void (*)(void* data, TObject* sender, int* newSize, bool* accept);

class TSplitter : public TGraphicControl {
  QV_CLASS(TSplitter)
 public:
  explicit TSplitter(TComponent* owner);
  bool AutoSnap() const { return autoSnap_; }
  void SetAutoSnap(bool v) { autoSnap_ = v; }
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool v);
  int MinSize() const { return minSize_; }
  void SetMinSize(int v) { minSize_ = v < 1 ? 1 : v; }
  TResizeStyle ResizeStyle() const { return resizeStyle_; }
  void SetResizeStyle(TResizeStyle v) { resizeStyle_ = v; }
  // The control the splitter resizes: the visible neighbour aligned to the same side whose
  // edge touches the splitter; null when there is none.
  TControl* FindControl() const;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Notification(TComponent* component, TOperation operation) override;

  QV_EVENT_ACCESSORS(OnMoved)
  QV_EVENT_ACCESSORS(OnPaint)
  QV_EVENT_ACCESSORS(OnSplitterCanResize)

 protected:
  TMethod FOnMoved, FOnPaint, FOnSplitterCanResize;

 private:
  bool Horizontal() const;  // a bar between controls above and below
  void UpdateSize(int screenX, int screenY);
  void ApplySize();
  bool autoSnap_ = true, beveled_ = false;
  int minSize_ = 30;
  TResizeStyle resizeStyle_ = rsPattern;
  TControl* control_ = nullptr;  // during a drag
  TPoint down_;
  int oldSize_ = 0, newSize_ = 0, maxSize_ = 0;
};

}  // namespace qv
