// A control's face for canvases drawing on it between paint passes: a retained layer of the
// client area's size that the control's window shows over its face (under child windows).
// Drawing outside a paint pass stays visible until drawn over, since the window system may
// repaint the face at any time and nothing would redraw what a transient paint left.
#pragma once
#include <memory>
#include <mutex>
#include "toolkit/backend/timagepeer.h"
#include "toolkit/graphics/tcanvas.h"

namespace qv {

class TControl;

class TControlSurface : public TCanvasSurface {
 public:
  explicit TControlSurface(TControl* control) : control_(control) {}
  ~TControlSurface() override;
  TImagePeer* BeginLayer() override;
  void EndLayer(bool changed) override;
  bool GrabFace(const TRect& r, TImagePeer& image) override;
  TRect SurfaceRect() const override;
  // Gives the layer to a new window of the control.
  void PeerCreated();
  bool HasLayer() const { return layer_ != nullptr; }

 private:
  TControl* control_;
  std::unique_ptr<TImagePeer> layer_;
  std::mutex lock_;
};

}  // namespace qv
