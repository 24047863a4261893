/*
 * Routes every drawing call to one of three targets, in this order: a face lent between BeginPaint
 * and EndPaint, a canvas built over the image from SetTargetImage, or a layer the surface hands
 * out for each call. Paint picks the target and HandOver gives it the pen, brush and font only
 * when the target or their versions changed. OnChange fires after any call that reached a target.
 */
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

// The peer canvases are released first, then the font, pen and brush that the constructor
// allocated and the canvas owns.
TCanvas::~TCanvas() {
  drawn_.reset();
  layerCanvas_.reset();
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
  // A new target holds none of the drawing tools yet, so the next drawing call must hand them
  // over.
  lastTarget_ = nullptr;
}

void TCanvas::EndPaint() {
  painted_ = nullptr;
  lastTarget_ = nullptr;
}

void TCanvas::SetTargetImage(TImagePeer* image) {
  if (image == image_) return;
  lastTarget_ = nullptr;
  drawn_.reset();
  image_ = image;
  if (image) drawn_ = GraphicsBackend::CreateImageCanvas(*image);
}

void TCanvas::SetSurface(TCanvasSurface* surface) {
  if (surface == surface_) return;
  surface_ = surface;
  layerCanvas_.reset();
  layer_ = nullptr;
  lastTarget_ = nullptr;
}

void TCanvas::Refresh() { lastTarget_ = nullptr; }

// Follows the same precedence as Paint: the paint-pass clip, then the whole image, then the
// surface rect, and otherwise the last clip given.
TRect TCanvas::ClipRect() const {
  if (painted_) return clip_;
  if (image_) return {0, 0, image_->Width(), image_->Height()};
  if (surface_) return surface_->SurfaceRect();
  return clip_;
}

void TCanvas::HandOver(TCanvasPeer* t) {
  // Skips the copy when this target already received the tools at their current versions; if any
  // one version moved, all three are sent again.
  if (t == lastTarget_ && pen_->Version() == penVersion_ && brush_->Version() == brushVersion_ &&
      font_->Version() == fontVersion_)
    return;
  t->SetPen(*pen_);
  t->SetBrush(*brush_);
  t->SetFont(*font_);
  lastTarget_ = t;
  penVersion_ = pen_->Version();
  brushVersion_ = brush_->Version();
  fontVersion_ = font_->Version();
}

// Runs one drawing call on the current target: the paint pass, the image, or the surface's
// layer (locked for the call).
template <class Fn>
void TCanvas::Paint(Fn fn) {
  if (painted_ || drawn_) {
    TCanvasPeer* t = painted_ ? painted_ : drawn_.get();
    HandOver(t);
    fn(*t);
  } else if (surface_) {
    TImagePeer* layer = surface_->BeginLayer();
    // With no layer the lock is still released, as unchanged, and no OnChange is raised.
    if (!layer) return surface_->EndLayer(false);
    try {
      // A different layer, or no peer made yet, needs a new peer, and a new peer needs the tools
      // handed over again.
      if (layer != layer_ || !layerCanvas_) {
        layerCanvas_ = GraphicsBackend::CreateImageCanvas(*layer);
        layer_ = layer;
        lastTarget_ = nullptr;
      }
      if (layerCanvas_) {
        HandOver(layerCanvas_.get());
        fn(*layerCanvas_);
      }
    } catch (...) {
      surface_->EndLayer(true);
      throw;
    }
    surface_->EndLayer(true);
  } else {
    return;
  }
  CallEvent<TNotifyEvent>(OnChange, this);
}

void TCanvas::LineTo(int x, int y) {
  TPoint from = penPos_;
  // The start point is captured before Paint, and the pen position moves even when there is no
  // target.
  Paint([&](TCanvasPeer& t) { t.Line(from.X, from.Y, x, y); });
  penPos_ = {x, y};
}

// Shapes cover [x1, x2) x [y1, y2), like the toolkit's.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // Rectangle(0, 0, 10, 5) passes origin (0, 0), width 9 and height 4 to the peer.
  Paint([&](TCanvasPeer& t) { t.Rect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, true, true); });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
  Paint([&](TCanvasPeer& t) { t.RoundRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, rx / 2.0, ry / 2.0); });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Paint([&](TCanvasPeer& t) { t.Ellipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1); });
}

void TCanvas::FillRect(const TRect& r) {
  Paint([&](TCanvasPeer& t) { t.Rect(r.Left, r.Top, r.Width(), r.Height(), true, false); });
}

// The frame takes the brush colour.
void TCanvas::FrameRect(const TRect& r) {
  // The pen colour is borrowed and put back on every path, including a throw from Paint.
  TColor c = pen_->Color();
  pen_->SetColor(brush_->Color());
  try {
    Paint([&](TCanvasPeer& t) { t.Rect(r.Left, r.Top, r.Width() - 1, r.Height() - 1, false, true); });
  } catch (...) {
    pen_->SetColor(c);
    throw;
  }
  pen_->SetColor(c);
}

void TCanvas::Polygon(const std::vector<TPoint>& pts) {
  Paint([&](TCanvasPeer& t) { t.Polygon(pts); });
}

void TCanvas::Polyline(const std::vector<TPoint>& pts) {
  Paint([&](TCanvasPeer& t) { t.Polyline(pts); });
  if (!pts.empty()) penPos_ = pts.back();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  // Angles run counter-clockwise from the positive x axis, with y negated for screen coordinates.
  // Example: box (0, 0, 100, 100), start (100, 50) and end (50, 0) give a1 0 and a2 90, so span is
  // 90 and the peer gets 0 and 1440 in sixteenths of a degree. A non-positive span wraps, so equal
  // start and end draw a full 360.
  double a1 = std::atan2(cy - y3, x3 - cx) * 180 / M_PI, a2 = std::atan2(cy - y4, x4 - cx) * 180 / M_PI;
  double span = a2 - a1;
  if (span <= 0) span += 360;
  Paint([&](TCanvasPeer& t) { t.Arc(x1, y1, x2 - x1, y2 - y1, int(a1 * 16), int(span * 16)); });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Paint([&](TCanvasPeer& t) { t.TextOut(x, y, text); });
  penPos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  Paint([&](TCanvasPeer& t) { t.TextRect(r, x, y, text); });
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
  const TImagePeer* img = g->DrawImage();
  if (img) DrawImage(r, *img);
}

void TCanvas::DrawImage(const TRect& r, const TImagePeer& image) {
  Paint([&](TCanvasPeer& t) { t.DrawImage(r, image); });
}

void TCanvas::CopyTo(const TRect& r, TImagePeer& into) {
  // into ends up sized to r on every path, even when nothing is copied into it.
  into.SetSize(0, 0);
  into.SetSize(r.Width(), r.Height());
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (!painted_ && image_) {
    auto c = GraphicsBackend::CreateImageCanvas(into);
    // The image is drawn shifted by r's origin, so pixel (r.Left, r.Top) lands at (0, 0) of into.
    if (c) c->CopyImage(TRect{-r.Left, -r.Top, image_->Width() - r.Left, image_->Height() - r.Top}, *image_);
    return;
  }
  if (surface_ && !painted_) surface_->GrabFace(r, into);
}

TColor TCanvas::Pixel(int x, int y) {
  // Returns clNone during a paint pass. Otherwise image pixels are read directly and surface
  // pixels through a 1x1 grab.
  if (!painted_ && image_) return image_->Pixel(x, y);
  if (surface_ && !painted_) {
    auto one = GraphicsBackend::CreateImage();
    if (one && surface_->GrabFace(TRect::Bounds(x, y, 1, 1), *one)) return one->Pixel(0, 0);
  }
  return clNone;
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  Paint([&](TCanvasPeer& t) { t.SetPixel(x, y, color); });
}

}  // namespace qv
