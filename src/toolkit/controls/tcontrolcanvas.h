// A canvas that draws on any control's face, chosen with SetControl.
#pragma once
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

class TControl;

class TControlCanvas : public TCanvas {
  QV_CLASS(TControlCanvas)
 public:
  TControlCanvas();
  ~TControlCanvas() override;
  TControl* Control() const { return control_; }
  void SetControl(TControl* control);

 private:
  // Hears of the control's end, so the canvas never draws on a freed control.
  class Watch : public TComponent {
   public:
    explicit Watch(TControlCanvas* canvas) : TComponent(nullptr), canvas_(canvas) {}

   protected:
    void Notification(TComponent* component, TOperation operation) override;

   private:
    TControlCanvas* canvas_;
  };
  TControl* control_ = nullptr;
  Watch* watch_;
};

}  // namespace qv
