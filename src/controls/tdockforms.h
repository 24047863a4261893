// The host's floating dock forms and drag-dock object: a floating form titled by its
// client's hint, one that draws its own caption frame with a close button, and a drag object
// with which a floating form follows the mouse, half transparent, while it is dragged.
#pragma once
#include "toolkit/controls/tdocktree.h"
#include "toolkit/forms/tcustomdockform.h"

namespace qv {
class TBitmap;
}

namespace qv::controls {

class TCustomDockFormEx : public TCustomDockForm {
  QV_CLASS(TCustomDockFormEx)
 public:
  explicit TCustomDockFormEx(TComponent* owner);
  void DoAddDockClient(TControl* client, const TRect& rect) override;
  // Whether the form was last shown (true) or hidden.
  bool ShownFlag() const { return shown_; }
  // Above other programs' windows while the application is active; behind the foreground
  // window and no longer topmost when it is not.
  void ApplicationActivated(bool active) override;

 protected:
  void VisibleChanged() override;

 private:
  bool shown_ = false;
};

class TCustomDockFormCep : public TCustomDockFormEx {
  QV_CLASS(TCustomDockFormCep)
 public:
  explicit TCustomDockFormCep(TComponent* owner);
  ~TCustomDockFormCep() override;
  static constexpr int kBorder = 2, kCaptionHeight = 18;
  // Window coordinates of the caption bar and of its close button.
  TRect CaptionRect() const;
  TRect CloseButtonRect() const;
  static int LivingCount();
  // The off-screen bitmap the captions are composed in; null while no such form lives.
  static TBitmap* CaptionBitmap();
  void Paint() override;
  void TextChanged() override;

 protected:
  bool PeerPaints() const override { return true; }
  void PeerMouseDown(TMouseButton b, TShiftState s, int x, int y) override;
  void PeerMouseMove(TShiftState s, int x, int y) override;
  void PeerMouseUp(TMouseButton b, TShiftState s, int x, int y) override;
  void PeerActivated(bool active) override;

 private:
  bool pressed_ = false, hover_ = false, moving_ = false;
  TPoint moveStart_, formStart_;
};

class TDragDockObjectCep : public TDragDockObjectEx {
  QV_CLASS(TDragDockObjectCep)
 public:
  TDragDockObjectCep() = default;
  explicit TDragDockObjectCep(TControl* control) : TDragDockObjectEx(control) {}
  ~TDragDockObjectCep() override;
  void DrawDragDockImage() override;
  void EraseDragDockImage() override;

 private:
  // The floating form moved along instead of the frame; its blending is undone at the end.
  TCustomDockForm* moved_ = nullptr;
  std::weak_ptr<bool> movedAlive_;
  bool framed_ = false;
};

}  // namespace qv::controls
