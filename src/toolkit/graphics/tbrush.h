// Fill attributes of a canvas.
#pragma once
#include "toolkit/graphics/tgraphicsobject.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

// bsClear paints no fill; SetColor switches to it for clNone and leaves it for bsSolid when a real
// colour is set.
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
  QV_CLASS(TBrush)
 public:
  void Assign(TPersistent* source) override;
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle v);

 private:
  // These defaults match the ones published in the class definition.
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

}  // namespace qv
