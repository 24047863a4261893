#include "toolkit/graphics/tcanvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tgraphic.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/qt/qtconvert.h"

namespace qv {

QV_DEFINE_CLASS(TCanvas, TPersistent, {})

TCanvas::TCanvas() : font_(new TFont), pen_(new TPen), brush_(new TBrush) {}

TCanvas::~TCanvas() {
  delete font_;
  delete pen_;
  delete brush_;
}

void TCanvas::SetFont(TFont* v) { font_->Assign(v); }
void TCanvas::SetPen(TPen* v) { pen_->Assign(v); }
void TCanvas::SetBrush(TBrush* v) { brush_->Assign(v); }

void TCanvas::BeginPaint(QPainter* painter, TRect clip) {
  painter_ = painter;
  clip_ = clip;
}

void TCanvas::EndPaint() { painter_ = nullptr; }

void TCanvas::SetTargetImage(QImage* image) {
  image_ = image;
  clip_ = image ? TRect{0, 0, image->width(), image->height()} : TRect{};
}

namespace {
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
}  // namespace

// Runs one drawing call with the canvas's pen, brush and font on the current target.
template <class Fn>
void TCanvas::Paint(Fn fn, bool fill, bool outline) {
  std::unique_ptr<QPainter> own;
  QPainter* p = painter_;
  if (!p) {
    if (!image_ || image_->isNull()) return;
    own = std::make_unique<QPainter>(image_);
    p = own.get();
  }
  p->save();
  if (outline)
    p->setPen(QPen(QtConvert::Color(pen_->Color()), pen_->Width() <= 1 ? 0 : pen_->Width(), PenStyle(pen_->Style())));
  else
    p->setPen(Qt::NoPen);
  if (fill)
    p->setBrush(QBrush(QtConvert::Color(brush_->Color()), BrushStyle(brush_->Style())));
  else
    p->setBrush(Qt::NoBrush);
  p->setFont(QtConvert::Font(*font_));
  p->setCompositionMode(Mode(pen_->Mode()));
  fn(*p);
  p->restore();
}

void TCanvas::LineTo(int x, int y) {
  TPoint from = penPos_;
  Paint([&](QPainter& p) { p.drawLine(from.X, from.Y, x, y); }, false, true);
  penPos_ = {x, y};
}

// Shapes cover [x1, x2) x [y1, y2), like the toolkit's.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Paint([&](QPainter& p) { p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }, true, true);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
  Paint([&](QPainter& p) { p.drawRoundedRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, rx / 2.0, ry / 2.0); }, true, true);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Paint([&](QPainter& p) { p.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }, true, true);
}

void TCanvas::FillRect(const TRect& r) {
  Paint([&](QPainter& p) { p.drawRect(r.Left, r.Top, r.Width(), r.Height()); }, true, false);
}

void TCanvas::FrameRect(const TRect& r) {
  TColor c = pen_->Color();
  pen_->SetColor(brush_->Color());
  Paint([&](QPainter& p) { p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1); }, false, true);
  pen_->SetColor(c);
}

void TCanvas::Polygon(const std::vector<TPoint>& pts) {
  QPolygon poly;
  for (auto& pt : pts) poly << QPoint(pt.X, pt.Y);
  Paint([&](QPainter& p) { p.drawPolygon(poly); }, true, true);
}

void TCanvas::Polyline(const std::vector<TPoint>& pts) {
  QPolygon poly;
  for (auto& pt : pts) poly << QPoint(pt.X, pt.Y);
  Paint([&](QPainter& p) { p.drawPolyline(poly); }, false, true);
  if (!pts.empty()) penPos_ = pts.back();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  double a1 = std::atan2(cy - y3, x3 - cx) * 180 / M_PI, a2 = std::atan2(cy - y4, x4 - cx) * 180 / M_PI;
  double span = a2 - a1;
  if (span <= 0) span += 360;
  Paint([&](QPainter& p) { p.drawArc(x1, y1, x2 - x1, y2 - y1, int(a1 * 16), int(span * 16)); }, false, true);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  QString s = QtConvert::Str(text);
  Paint(
      [&](QPainter& p) {
        QFontMetrics fm(p.font());
        QRect r(x, y, fm.horizontalAdvance(s), fm.height());
        if (brush_->Style() != bsClear) p.fillRect(r, QtConvert::Color(brush_->Color()));
        p.setPen(QtConvert::Color(font_->Color()));
        p.drawText(x, y + fm.ascent(), s);
      },
      false, false);
  penPos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  QString s = QtConvert::Str(text);
  Paint(
      [&](QPainter& p) {
        QRect rect(r.Left, r.Top, r.Width(), r.Height());
        if (brush_->Style() != bsClear) p.fillRect(rect, QtConvert::Color(brush_->Color()));
        p.setClipRect(rect);
        p.setPen(QtConvert::Color(font_->Color()));
        p.drawText(x, y + QFontMetrics(p.font()).ascent(), s);
      },
      false, false);
}

TSize TCanvas::TextExtent(const std::string& text) const { return WidgetBackend::TextExtent(*font_, text); }
int TCanvas::TextWidth(const std::string& text) const { return TextExtent(text).cx; }
int TCanvas::TextHeight(const std::string& text) const { return TextExtent(text).cy; }

void TCanvas::Draw(int x, int y, TGraphic* g) {
  if (!g || g->Empty()) return;
  StretchDraw(TRect::Bounds(x, y, g->Width(), g->Height()), g);
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* g) {
  if (!g || g->Empty()) return;
  const QImage& img = g->Image();
  Paint([&](QPainter& p) { p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), img); }, false, false);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!image_ || !image_->valid(x, y)) return clNone;
  return QtConvert::FromColor(image_->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (image_ && image_->valid(x, y) && !painter_) {
    image_->setPixelColor(x, y, QtConvert::Color(color));
    return;
  }
  Paint([&](QPainter& p) { p.fillRect(x, y, 1, 1, QtConvert::Color(color)); }, false, false);
}

}  // namespace qv
