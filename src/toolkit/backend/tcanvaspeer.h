// Where a canvas draws: a control's face during one paint pass, or an image. The canvas hands
// over its pen, brush and font before drawing; each shape takes them as they are then.
#pragma once
#include <string>
#include <vector>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TPen;
class TBrush;
class TFont;
class TImagePeer;

class TCanvasPeer {
 public:
  virtual ~TCanvasPeer() = default;
  virtual void SetPen(const TPen& pen) = 0;
  virtual void SetBrush(const TBrush& brush) = 0;
  virtual void SetFont(const TFont& font) = 0;

  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Boxes are given as left, top, width, height of the outline. Fill uses the brush, outline the pen.
  virtual void Rect(int x, int y, int width, int height, bool fill, bool outline) = 0;
  virtual void RoundRect(int x, int y, int width, int height, double rx, double ry) = 0;
  virtual void Ellipse(int x, int y, int width, int height) = 0;
  virtual void Polygon(const std::vector<TPoint>& points) = 0;
  virtual void Polyline(const std::vector<TPoint>& points) = 0;
  // Angles in 1/16 degree, counter-clockwise from three o'clock.
  virtual void Arc(int x, int y, int width, int height, int startAngle, int spanAngle) = 0;
  // Text whose top-left is x, y, in the font's colour, on the brush colour unless the brush is
  // clear, turned about x, y by the font's orientation; TextRect clips to r and fills r.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual void TextRect(const TRect& r, int x, int y, const std::string& text) = 0;
  // The image stretched over r, blended by its alpha.
  virtual void DrawImage(const TRect& r, const TImagePeer& image) = 0;
  // The image's pixels, alpha included, replacing those under r.
  virtual void CopyImage(const TRect& r, const TImagePeer& image) = 0;
  // Pixels can be read only from an image target: clNone elsewhere.
  virtual TColor Pixel(int x, int y) const = 0;
  virtual void SetPixel(int x, int y, TColor color) = 0;
};

}  // namespace qv
