#include "toolkit/graphics/tcanvas.h"

#include <cmath>
#include "toolkit/backend/graphicsbackend.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tgraphic.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCanvas, TPersistent, {})

TCanvas::TCanvas() : font_(new TFont), pen_(new TPen), brush_(new TBrush) {}

TCanvas::~TCanvas() {
  drawn_.reset();
  delete font_;
  delete pen_;
  delete brush_;
}

void TCanvas::SetFont(TFont* v) { font_->Assign(v); }
void TCanvas::SetPen(TPen* v) { pen_->Assign(v); }
void TCanvas::SetBrush(TBrush* v) { brush_->Assign(v); }

void TCanvas::BeginPaint(TCanvasPeer* target, TRect clip) {
  painted_ = target;
  clip_ = clip;
}

void TCanvas::EndPaint() { painted_ = nullptr; }

void TCanvas::SetTargetImage(TImagePeer* image) {
  if (image == image_) return;
  drawn_.reset();
  image_ = image;
  if (image) drawn_ = GraphicsBackend::CreateImageCanvas(*image);
}

TRect TCanvas::ClipRect() const {
  if (!painted_ && image_) return {0, 0, image_->Width(), image_->Height()};
  return clip_;
}

TCanvasPeer* TCanvas::Target() {
  TCanvasPeer* t = painted_ ? painted_ : drawn_.get();
  if (t) {
    t->SetPen(*pen_);
    t->SetBrush(*brush_);
    t->SetFont(*font_);
  }
  return t;
}

void TCanvas::LineTo(int x, int y) {
  if (auto* t = Target()) t->Line(penPos_.X, penPos_.Y, x, y);
  penPos_ = {x, y};
}

// Shapes cover [x1, x2) x [y1, y2), like the toolkit's.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (auto* t = Target()) t->Rect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, true, true);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
  if (auto* t = Target()) t->RoundRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, rx / 2.0, ry / 2.0);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (auto* t = Target()) t->Ellipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void TCanvas::FillRect(const TRect& r) {
  if (auto* t = Target()) t->Rect(r.Left, r.Top, r.Width(), r.Height(), true, false);
}

// The frame takes the brush colour.
void TCanvas::FrameRect(const TRect& r) {
  TColor c = pen_->Color();
  pen_->SetColor(brush_->Color());
  if (auto* t = Target()) t->Rect(r.Left, r.Top, r.Width() - 1, r.Height() - 1, false, true);
  pen_->SetColor(c);
}

void TCanvas::Polygon(const std::vector<TPoint>& pts) {
  if (auto* t = Target()) t->Polygon(pts);
}

void TCanvas::Polyline(const std::vector<TPoint>& pts) {
  if (auto* t = Target()) t->Polyline(pts);
  if (!pts.empty()) penPos_ = pts.back();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  double a1 = std::atan2(cy - y3, x3 - cx) * 180 / M_PI, a2 = std::atan2(cy - y4, x4 - cx) * 180 / M_PI;
  double span = a2 - a1;
  if (span <= 0) span += 360;
  if (auto* t = Target()) t->Arc(x1, y1, x2 - x1, y2 - y1, int(a1 * 16), int(span * 16));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (auto* t = Target()) t->TextOut(x, y, text);
  penPos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  if (auto* t = Target()) t->TextRect(r, x, y, text);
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
  if (auto* t = Target()) t->DrawImage(r, *g->Image());
}

TColor TCanvas::Pixel(int x, int y) const { return image_ ? image_->Pixel(x, y) : clNone; }

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (auto* t = Target()) t->SetPixel(x, y, color);
}

}  // namespace qv
