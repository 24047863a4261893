/*
 * Gives canvases a retained image layer the size of a control's client area. BeginLayer takes the
 * mutex and sizes the layer, and EndLayer releases it and hands the layer to the control's window
 * when the drawing changed it, so the two calls must be paired. PeerCreated gives an existing
 * layer to a newly created window.
 */
#include "toolkit/controls/tcontrolsurface.h"

#include <algorithm>
#include "toolkit/backend/graphicsbackend.h"
#include "toolkit/backend/twidgetpeer.h"
#include "toolkit/controls/tcontrol.h"

namespace qv {

TControlSurface::~TControlSurface() {
  // Withdraws the layer from the window before the layer is destroyed along with this object.
  if (layer_ && control_->Peer()) control_->Peer()->ShowLayer(nullptr, nullptr);
}

TImagePeer* TControlSurface::BeginLayer() {
  lock_.lock();
  TRect r = SurfaceRect();
  if (!layer_) layer_ = GraphicsBackend::CreateImage();
  if (!layer_) return nullptr;
  // The layer only grows and is never smaller than 1x1: a 100x80 layer with a 60x120 client
  // becomes 100x120.
  int w = std::max({1, r.Width(), layer_->Width()}), h = std::max({1, r.Height(), layer_->Height()});
  if (w != layer_->Width() || h != layer_->Height()) layer_->SetSize(w, h, true);
  return layer_.get();
}

void TControlSurface::EndLayer(bool changed) {
  lock_.unlock();
  if (changed && layer_)
    if (TWidgetPeer* p = control_->Peer()) p->ShowLayer(layer_.get(), &lock_);
}

bool TControlSurface::GrabFace(const TRect& r, TImagePeer& image) {
  TWidgetPeer* p = control_->Peer();
  return p && p->Grab(r, image);
}

TRect TControlSurface::SurfaceRect() const { return {0, 0, control_->ClientWidth(), control_->ClientHeight()}; }

void TControlSurface::PeerCreated() {
  if (layer_ && control_->Peer()) control_->Peer()->ShowLayer(layer_.get(), &lock_);
}

}  // namespace qv
