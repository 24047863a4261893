// A rectangle, square, rounded box, ellipse or circle drawn with its pen and brush.
#pragma once
#include "toolkit/controls/tgraphiccontrol.h"

namespace qv {

class TPen;
class TBrush;

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
  QV_CLASS(TShape)
 public:
  explicit TShape(TComponent* owner);
  ~TShape() override;
  void Paint() override;
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType v);
  TPen* Pen() const { return pen_; }
  void SetPen(TPen* v);
  TBrush* Brush() const { return brush_; }
  void SetBrush(TBrush* v);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::PaintBox; }

 private:
  static void StyleChanged(void* data, TObject* sender);
  TShapeType shape_ = stRectangle;
  TPen* pen_;
  TBrush* brush_;
};

}  // namespace qv
