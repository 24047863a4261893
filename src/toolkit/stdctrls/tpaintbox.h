// A surface the program draws on in OnPaint through the canvas.
#pragma once
#include "toolkit/controls/tgraphiccontrol.h"

namespace qv {

class TPaintBox : public TGraphicControl {
  QV_CLASS(TPaintBox)
 public:
  explicit TPaintBox(TComponent* owner);
  void Paint() override;
  QV_EVENT_ACCESSORS(OnPaint)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::PaintBox; }
  TMethod FOnPaint;
};

}  // namespace qv
