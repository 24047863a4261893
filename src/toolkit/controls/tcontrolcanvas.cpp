/*
 * Attaches a canvas to a control's surface only while that control exists. SetControl moves the
 * free notification from the old control to the new one, and the private Watch clears both the
 * control and the surface when the control is removed.
 */
#include "toolkit/controls/tcontrolcanvas.h"

#include "toolkit/controls/tcontrol.h"
#include "toolkit/controls/tcontrolsurface.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TControlCanvas, TCanvas, {})

TControlCanvas::TControlCanvas() : watch_(new Watch(this)) {}

TControlCanvas::~TControlCanvas() {
  // Unregisters from the control before the watch it registered with is deleted.
  SetControl(nullptr);
  delete watch_;
}

void TControlCanvas::SetControl(TControl* control) {
  if (control == control_) return;
  if (control_) control_->RemoveFreeNotification(watch_);
  control_ = control;
  SetSurface(control ? control->Surface() : nullptr);
  if (control) control->FreeNotification(watch_);
}

void TControlCanvas::Watch::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == canvas_->control_) {
    canvas_->control_ = nullptr;
    canvas_->SetSurface(nullptr);
  }
}

}  // namespace qv
