// Line drawing attributes of a canvas.
#pragma once
#include "toolkit/graphics/tgraphicsobject.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

// Enumerators take their values from their position, starting at 0; psSolid is the pen default.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate };
// pmCopy, the pen default, has value 4 by its position.
enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};

class TPen : public TGraphicsObject {
  QV_CLASS(TPen)
 public:
  void Assign(TPersistent* source) override;
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode v);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v);
  int Width() const { return width_; }
  void SetWidth(int v);

 private:
  // These initializers must stay equal to the defaults given to the published properties in
  // tpen.cpp, or those defaults would not describe a fresh pen.
  TColor color_ = clBlack;
  TPenMode mode_ = pmCopy;
  TPenStyle style_ = psSolid;
  int width_ = 1;
};

}  // namespace qv
