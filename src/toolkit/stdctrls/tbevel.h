// A sunken or raised box, frame or line.
#pragma once
#include "toolkit/controls/tgraphiccontrol.h"

namespace qv {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
  QV_CLASS(TBevel)
 public:
  explicit TBevel(TComponent* owner);
  void Paint() override;
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape v);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle v);

 protected:
  // Created with the PaintBox peer kind, which is registered to the panel peer.
  TPeerKind PeerKind() const override { return TPeerKind::PaintBox; }

 private:
  // These defaults match the defaults published for Shape and Style in tbevel.cpp.
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

}  // namespace qv
