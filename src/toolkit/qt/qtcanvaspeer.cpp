/*
 * Turns toolkit pen, brush and font settings into Qt values once, when they are set. Every drawing
 * call goes through Paint, which applies those values on a saved and restored painter state. Shape
 * calls choose whether the brush fills and the pen outlines. Text calls use neither and draw with
 * the font color themselves.
 */
#include "toolkit/qt/qtcanvaspeer.h"

#include <QPolygon>
#include <memory>
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

namespace {
// psAlternate is drawn as dots, and any style not listed is solid.
Qt::PenStyle PenStyle(TPenStyle s) {
  switch (s) {
    case psDash: return Qt::DashLine;
    case psDot:
    case psAlternate: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}
Qt::BrushStyle BrushStyle(TBrushStyle s) {
  switch (s) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}
// Xor, NotXor and Not all use the XOR raster op; modes not listed blend normally over the
// destination.
QPainter::CompositionMode Mode(TPenMode m) {
  switch (m) {
    case pmXor:
    case pmNotXor:
    case pmNot: return QPainter::RasterOp_SourceXorDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    default: return QPainter::CompositionMode_SourceOver;
  }
}
QPolygon Poly(const std::vector<TPoint>& pts) {
  QPolygon poly;
  for (auto& pt : pts) poly << QPoint(pt.X, pt.Y);
  return poly;
}
}  // namespace

void QtCanvasPeer::SetPen(const TPen& pen) {
  // Widths 0 and 1 both give Qt's cosmetic pen, which is one pixel wide whatever the transform.
  pen_ = QPen(QtConvert::Color(pen.Color()), pen.Width() <= 1 ? 0 : pen.Width(), PenStyle(pen.Style()));
  mode_ = Mode(pen.Mode());
}

void QtCanvasPeer::SetBrush(const TBrush& brush) {
  brush_ = QBrush(QtConvert::Color(brush.Color()), BrushStyle(brush.Style()));
  // Kept separately because the text calls fill their background only when the brush is not clear.
  brushClear_ = brush.Style() == bsClear;
}

void QtCanvasPeer::SetFont(const TFont& font) {
  font_ = QtConvert::Font(font);
  fontColor_ = QtConvert::Color(font.Color());
  orientation_ = font.Orientation();
}

template <class Fn>
void QtCanvasPeer::Paint(Fn fn, bool fill, bool outline) {
  // On an image canvas, each call opens its own QPainter, which ends when own is destroyed. With
  // no image, or a null image, nothing is drawn.
  std::unique_ptr<QPainter> own;
  QPainter* p = painter_;
  if (!p) {
    if (!image_ || image_->isNull()) return;
    own = std::make_unique<QPainter>(image_);
    p = own.get();
  }
  // save and restore leave a lent painter as the widget had it.
  p->save();
  p->setPen(outline ? pen_ : QPen(Qt::NoPen));
  p->setBrush(fill ? brush_ : QBrush(Qt::NoBrush));
  p->setFont(font_);
  p->setCompositionMode(mode_);
  fn(*p);
  p->restore();
}

void QtCanvasPeer::Line(int x1, int y1, int x2, int y2) {
  Paint([&](QPainter& p) { p.drawLine(x1, y1, x2, y2); }, false, true);
}

void QtCanvasPeer::Rect(int x, int y, int width, int height, bool fill, bool outline) {
  Paint([&](QPainter& p) { p.drawRect(x, y, width, height); }, fill, outline);
}

void QtCanvasPeer::RoundRect(int x, int y, int width, int height, double rx, double ry) {
  Paint([&](QPainter& p) { p.drawRoundedRect(x, y, width, height, rx, ry); }, true, true);
}

void QtCanvasPeer::Ellipse(int x, int y, int width, int height) {
  Paint([&](QPainter& p) { p.drawEllipse(x, y, width, height); }, true, true);
}

void QtCanvasPeer::Polygon(const std::vector<TPoint>& points) {
  QPolygon poly = Poly(points);
  Paint([&](QPainter& p) { p.drawPolygon(poly); }, true, true);
}

void QtCanvasPeer::Polyline(const std::vector<TPoint>& points) {
  QPolygon poly = Poly(points);
  Paint([&](QPainter& p) { p.drawPolyline(poly); }, false, true);
}

void QtCanvasPeer::Arc(int x, int y, int width, int height, int startAngle, int spanAngle) {
  Paint([&](QPainter& p) { p.drawArc(x, y, width, height, startAngle, spanAngle); }, false, true);
}

void QtCanvasPeer::TextOut(int x, int y, const std::string& text) {
  QString s = QtConvert::Str(text);
  Paint(
      [&](QPainter& p) {
        // Text is drawn after translate and rotate, so (x, y) is the top-left of the text box and
        // the rotation pivots there. Tenths of a degree counter-clockwise become a negative Qt
        // angle: 900 gives rotate(-90).
        QFontMetrics fm(p.font());
        p.translate(x, y);
        if (orientation_) p.rotate(-orientation_ / 10.0);
        QRect r(0, 0, fm.horizontalAdvance(s), fm.height());
        // The background box is one line high and as wide as the text, in the brush color.
        if (!brushClear_) p.fillRect(r, brush_.color());
        p.setPen(fontColor_);
        // Drawing at ascent places the top of the text at the box's top.
        p.drawText(0, fm.ascent(), s);
      },
      false, false);
}

void QtCanvasPeer::TextRect(const TRect& r, int x, int y, const std::string& text) {
  QString s = QtConvert::Str(text);
  Paint(
      [&](QPainter& p) {
        // The fill happens before clipping, and the clip keeps the text inside r. x and y are
        // absolute, not relative to r.
        QRect rect(r.Left, r.Top, r.Width(), r.Height());
        if (!brushClear_) p.fillRect(rect, brush_.color());
        p.setClipRect(rect);
        p.setPen(fontColor_);
        p.drawText(x, y + QFontMetrics(p.font()).ascent(), s);
      },
      false, false);
}

void QtCanvasPeer::DrawImage(const TRect& r, const TImagePeer& image) {
  const QImage& img = QtImagePeer::Of(image);
  Paint([&](QPainter& p) { p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), img); }, false, false);
}

void QtCanvasPeer::CopyImage(const TRect& r, const TImagePeer& image) {
  const QImage& img = QtImagePeer::Of(image);
  Paint(
      [&](QPainter& p) {
        // Source mode replaces the pixels underneath, alpha included, whereas DrawImage blends.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), img);
      },
      false, false);
}

TColor QtCanvasPeer::Pixel(int x, int y) const {
  // Returns clNone for a point outside the image and on a painter canvas.
  if (!image_ || !image_->valid(x, y)) return clNone;
  return QtConvert::FromColor(image_->pixelColor(x, y));
}

void QtCanvasPeer::SetPixel(int x, int y, TColor color) {
  // Pixels are written directly only on an image canvas with the point inside the image. Otherwise
  // a 1×1 fill goes through Paint, which applies the pen mode.
  if (image_ && image_->valid(x, y) && !painter_) {
    image_->setPixelColor(x, y, QtConvert::Color(color));
    return;
  }
  QColor c = QtConvert::Color(color);
  Paint([&](QPainter& p) { p.fillRect(x, y, 1, 1, c); }, false, false);
}

}  // namespace qv
