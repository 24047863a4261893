// Drawing with QPainter: on a widget's painter lent for one paint pass, or into an image with
// a painter of its own for each call.
#pragma once
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include "toolkit/backend/tcanvaspeer.h"

namespace qv {

class QtCanvasPeer : public TCanvasPeer {
 public:
  explicit QtCanvasPeer(QPainter& painter) : painter_(&painter) {}
  explicit QtCanvasPeer(QImage& image) : image_(&image) {}

  void SetPen(const TPen& pen) override;
  void SetBrush(const TBrush& brush) override;
  void SetFont(const TFont& font) override;

  void Line(int x1, int y1, int x2, int y2) override;
  void Rect(int x, int y, int width, int height, bool fill, bool outline) override;
  void RoundRect(int x, int y, int width, int height, double rx, double ry) override;
  void Ellipse(int x, int y, int width, int height) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Arc(int x, int y, int width, int height, int startAngle, int spanAngle) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(const TRect& r, int x, int y, const std::string& text) override;
  void DrawImage(const TRect& r, const TImagePeer& image) override;
  void CopyImage(const TRect& r, const TImagePeer& image) override;
  TColor Pixel(int x, int y) const override;
  void SetPixel(int x, int y, TColor color) override;

 private:
  // Runs one drawing call with the pen (outline), brush (fill), font and mode set.
  template <class Fn>
  void Paint(Fn fn, bool fill, bool outline);
  QPainter* painter_ = nullptr;
  QImage* image_ = nullptr;
  QPen pen_;
  QBrush brush_;
  bool brushClear_ = false;
  QFont font_;
  QColor fontColor_;
  int orientation_ = 0;  // tenths of a degree, counter-clockwise
  QPainter::CompositionMode mode_ = QPainter::CompositionMode_SourceOver;
};

}  // namespace qv
