// Drawing surface: a control's face during painting, a bitmap's image, or a control's face
// between paint passes (through a retained layer the control shows over its face).
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/toolkittypes.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TCanvasPeer;
class TImagePeer;
class TFont;
class TPen;
class TBrush;
class TGraphic;

// A control's face as a canvas reaches it outside its paint passes.
class TCanvasSurface {
 public:
  virtual ~TCanvasSurface() = default;
  // The retained layer, sized to cover the face and locked for drawing; null when the
  // control cannot have one. Every BeginLayer is followed by one EndLayer.
  virtual TImagePeer* BeginLayer() = 0;
  // Unlocks the layer; changed shows the new drawing.
  virtual void EndLayer(bool changed) = 0;
  // Copies what the face shows in r into image (sized to r); false when it cannot.
  virtual bool GrabFace(const TRect& r, TImagePeer& image) = 0;
  // The face's client size.
  virtual TRect SurfaceRect() const = 0;
};

class TCanvas : public TPersistent {
  QV_CLASS(TCanvas)
 public:
  TCanvas();
  ~TCanvas() override;

  TFont* Font() const { return font_; }
  TPen* Pen() const { return pen_; }
  TBrush* Brush() const { return brush_; }
  void SetFont(TFont* v);
  void SetPen(TPen* v);
  void SetBrush(TBrush* v);
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }

  // Painting target: a control's face lent for one paint pass, or an image drawn into, or a
  // control's face between passes.
  void BeginPaint(TCanvasPeer* target, TRect clip);
  void EndPaint();
  bool Painting() const { return painted_ != nullptr; }
  void SetTargetImage(TImagePeer* image);
  void SetSurface(TCanvasSurface* surface);
  TCanvasSurface* Surface() const { return surface_; }
  bool HandleAllocated() const { return painted_ || drawn_ || surface_; }
  TRect ClipRect() const;
  // Hands the pen, brush and font to the target again at the next drawing call.
  void Refresh();

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry);
  void Ellipse(int x1, int y1, int x2, int y2);
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void TextOut(int x, int y, const std::string& text);
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  TSize TextExtent(const std::string& text) const;
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  // An image's pixels (alpha kept) over r.
  void DrawImage(const TRect& r, const TImagePeer& image);
  // Fills the clip rectangle with the brush.
  void Clear() { FillRect(ClipRect()); }
  // What the canvas shows in r into image (sized to r).
  void CopyTo(const TRect& r, TImagePeer& image);
  TColor Pixel(int x, int y);  // clNone where it cannot be read
  void SetPixel(int x, int y, TColor color);

  // Per-canvas lock for drawing from several threads.
  void Lock() { lock_.lock(); }
  bool TryLock() { return lock_.try_lock(); }
  void Unlock() { lock_.unlock(); }

  TMethod OnChange;  // TNotifyEvent, after each drawing call

 private:
  template <class Fn>
  void Paint(Fn fn);
  void HandOver(TCanvasPeer* t);
  TCanvasPeer* painted_ = nullptr;      // lent for a paint pass
  std::unique_ptr<TCanvasPeer> drawn_;  // over image_
  TImagePeer* image_ = nullptr;
  TCanvasSurface* surface_ = nullptr;
  std::unique_ptr<TCanvasPeer> layerCanvas_;  // over layer_
  TImagePeer* layer_ = nullptr;
  TCanvasPeer* lastTarget_ = nullptr;  // the target the versions below were handed to
  unsigned penVersion_ = 0, brushVersion_ = 0, fontVersion_ = 0;
  TRect clip_;
  TFont* font_;
  TPen* pen_;
  TBrush* brush_;
  TPoint penPos_;
  std::recursive_mutex lock_;
};

}  // namespace qv
